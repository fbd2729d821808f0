#pragma once
// Numbers in the opponent profiles: JSON numbers, or strings holding one with a
// point as the decimal separator. Read without the C locale, so a device that
// writes decimals with a comma reads "1.25" as 1.25 all the same.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "game/opponents/AIProfileData.h"

namespace Pindrake::ProfileNumbers {

// `key` names the value in a ProfileFault.
float ReadDecimal(const nlohmann::json& value, const std::string& key);
int ReadWholeNumber(const nlohmann::json& value, const std::string& key);
bool ReadFlag(const nlohmann::json& object, const char* member, const std::string& path);
// object[member] as [min, max].
ProfileRange ReadRange(const nlohmann::json& object, const char* member, const std::string& path);
// object[member], or a fault naming path + member.
const nlohmann::json& Member(const nlohmann::json& object, const char* member, const std::string& path);

}  // namespace Pindrake::ProfileNumbers
