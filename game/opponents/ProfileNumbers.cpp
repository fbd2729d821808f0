#include "game/opponents/ProfileNumbers.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "game/common/JSONKeys.h"

namespace Pindrake::ProfileNumbers {

namespace {
std::string Joined(const std::string& path, const char* member) {
  return path.empty() ? std::string(member) : path + "." + member;
}
}  // namespace

namespace {
// Read wide, so a number beyond a float is refused instead of converted out of range.
double ReadWide(const nlohmann::json& value, const std::string& key) {
  double result = 0.0;
  bool read = false;
  if (value.is_number()) {
    result = value.get<double>();
    read = true;
  } else if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    const char* end = text.data() + text.size();
    // from_chars never consults the locale.
    auto [stop, error] = std::from_chars(text.data(), end, result);
    read = error == std::errc() && stop == end && !text.empty();
  }
  if (!read || !std::isfinite(result) || std::fabs(result) > std::numeric_limits<float>::max()) throw ProfileFault(key);
  return result;
}
}  // namespace

float ReadDecimal(const nlohmann::json& value, const std::string& key) {
  return static_cast<float>(ReadWide(value, key));
}

int ReadWholeNumber(const nlohmann::json& value, const std::string& key) {
  const double number = ReadWide(value, key);
  if (std::floor(number) != number || number < std::numeric_limits<int>::min() ||
      number > std::numeric_limits<int>::max())
    throw ProfileFault(key);
  return static_cast<int>(number);
}

const nlohmann::json& Member(const nlohmann::json& object, const char* member, const std::string& path) {
  if (!object.is_object() || !object.contains(member)) throw ProfileFault(Joined(path, member));
  return object[member];
}

bool ReadFlag(const nlohmann::json& object, const char* member, const std::string& path) {
  const auto& value = Member(object, member, path);
  if (!value.is_boolean()) throw ProfileFault(Joined(path, member));
  return value.get<bool>();
}

ProfileRange ReadRange(const nlohmann::json& object, const char* member, const std::string& path) {
  const std::string key = Joined(path, member);
  const auto& range = Member(object, member, path);
  ProfileRange result{};
  for (int i : {JSONKeys::min, JSONKeys::max}) {
    const std::string element = key + "[" + std::to_string(i) + "]";
    if (!range.is_array() || range.size() <= static_cast<size_t>(i)) throw ProfileFault(element);
    result[static_cast<size_t>(i)] = ReadDecimal(range[static_cast<size_t>(i)], element);
  }
  return result;
}

}  // namespace Pindrake::ProfileNumbers
