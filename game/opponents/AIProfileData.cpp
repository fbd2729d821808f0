/*
 * Turns one JSON throw description into typed settings. CreateInstance makes the object and
 * Initialise fills it, reading the miss range first and then handing the move and curve members to
 * their own Setup. The reads go through ProfileNumbers, which throws a ProfileFault at the first
 * bad value, so a caller of CreateInstance gets a complete description or none.
 */
#include "game/opponents/AIProfileData.h"

#include <nlohmann/json.hpp>

#include "game/common/JSONKeys.h"
#include "game/opponents/ProfileNumbers.h"

namespace Pindrake {

using namespace ProfileNumbers;

// The base class is built before key, so the message has copied keyPath by the time it is moved
// from.
ProfileFault::ProfileFault(std::string keyPath) : std::runtime_error("missing or unreadable " + keyPath), key(std::move(keyPath)) {}

void MoveData::Setup(const nlohmann::json& profile) {
  const std::string path = JSONKeys::move;
  IsEnabled = ReadFlag(profile, JSONKeys::isEnabled, path);
  // A disabled move is complete without sides or a range, so the profile may leave those keys out.
  if (!IsEnabled) return;
  Left = ReadFlag(profile, JSONKeys::left, path);
  Right = ReadFlag(profile, JSONKeys::right, path);
  MoveAmount = ReadRange(profile, JSONKeys::moveAmount, path);
}

void CurveData::Setup(const nlohmann::json& profile) {
  const std::string path = JSONKeys::curve;
  IsEnabled = ReadFlag(profile, JSONKeys::isEnabled, path);
  if (!IsEnabled) return;
  Left = ReadFlag(profile, JSONKeys::left, path);
  Right = ReadFlag(profile, JSONKeys::right, path);
  CurveThreshold = ReadWholeNumber(Member(profile, JSONKeys::curveThreshold, path),
                                   path + "." + JSONKeys::curveThreshold);
}

std::unique_ptr<AIProfileData> AIProfileData::CreateInstance(const nlohmann::json& ai) {
  auto data = std::make_unique<AIProfileData>();
  data->Initialise(ai);
  return data;
}

void AIProfileData::Initialise(const nlohmann::json& ai) {
  DegreesMissVariance = ReadRange(ai, JSONKeys::degreesMissVariance, "");
  moveData.Setup(Member(ai, JSONKeys::move, ""));
  curveData.Setup(Member(ai, JSONKeys::curve, ""));
}

}  // namespace Pindrake
