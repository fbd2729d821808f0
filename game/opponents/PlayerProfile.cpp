/*
 * Loads the profiles asset, picks out one opponent and returns its profile only after checking it.
 * PlayerProfile calls FindProfileFault, which runs CheckProfile and turns a thrown ProfileFault
 * into the path of the key. Checking stops at the first fault, and the values read on the way are
 * thrown away. SurvivalModePanel depends on this, because it indexes the profile without testing
 * for keys.
 */
#include "game/opponents/PlayerProfile.h"

#include "engine/Engine.h"
#include "game/common/JSONKeys.h"
#include "game/common/Resource.h"
#include "game/common/UtilitiesSurvival.h"
#include "game/opponents/AIProfileData.h"
#include "game/opponents/ProfileNumbers.h"

namespace Pindrake::Utilities {

namespace {

void RequireString(const nlohmann::json& profile, const char* key) {
  if (!ProfileNumbers::Member(profile, key, "").is_string()) throw ProfileFault(key);
}

// The array at `key` with at least `count` elements.
const nlohmann::json& RequireArray(const nlohmann::json& profile, const char* key, size_t count) {
  const auto& array = ProfileNumbers::Member(profile, key, "");
  if (!array.is_array()) throw ProfileFault(key);
  // Names the first absent element: with 4 wanted and 2 present the fault is key[2].
  if (array.size() < count) throw ProfileFault(std::string(key) + "[" + std::to_string(array.size()) + "]");
  return array;
}

void CheckProfile(const nlohmann::json& profile) {
  for (const char* key : {JSONKeys::image, JSONKeys::icon, JSONKeys::name, JSONKeys::from, JSONKeys::favouriteAlley,
                          JSONKeys::ballOfChoice, JSONKeys::ballImage, JSONKeys::ballGame})
    RequireString(profile, key);
  const auto& age = ProfileNumbers::Member(profile, JSONKeys::age, "");
  // Either kind will do, because the panel prints a number and a string alike.
  if (!age.is_string() && !age.is_number()) throw ProfileFault(JSONKeys::age);
  const auto& averages = RequireArray(profile, JSONKeys::averageScore, kProfileDifficulties);
  for (size_t d = 0; d < kProfileDifficulties; ++d)
    ProfileNumbers::ReadDecimal(averages[d], std::string(JSONKeys::averageScore) + "[" + std::to_string(d) + "]");
  const auto& ai = RequireArray(profile, JSONKeys::ai, kProfileDifficulties);
  for (size_t d = 0; d < kProfileDifficulties; ++d) {
    const std::string level = std::string(JSONKeys::ai) + "[" + std::to_string(d) + "]";
    // A level holding a single throw is reported by the missing second one, for example ai[2][1].
    if (!ai[d].is_array() || ai[d].size() < 2) throw ProfileFault(level + "[" + std::to_string(ai[d].size()) + "]");
    for (size_t ball : {size_t(JSONKeys::firstThrow), size_t(JSONKeys::secondThrow)}) {
      const std::string path = level + "[" + std::to_string(ball) + "]";
      try {
        // The instance is dropped at once; parsing it is the check, so the rules here cannot drift
        // from those used to read a description.
        AIProfileData::CreateInstance(ai[d][ball]);
      } catch (const ProfileFault& fault) {
        // CreateInstance knows only the path inside one description, so level and throw go in
        // front: with path ai[2][1], move.left becomes ai[2][1].move.left.
        throw ProfileFault(path + "." + fault.key);
      }
    }
  }
}

}  // namespace

std::optional<std::string> FindProfileFault(const nlohmann::json& profile) {
  try {
    CheckProfile(profile);
  } catch (const ProfileFault& fault) {
    return fault.key;
  }
  return std::nullopt;
}

std::optional<nlohmann::json> PlayerProfile(engine::Engine& engine, const std::string& profileID) {
  CheckSurvivalSetup(engine);
  auto profiles = engine.assets.LoadJson(Resource::SurvivalModeProfiles);
  if (!profiles) return std::nullopt;  // the loader has said why
  if (!profiles->is_object() || !profiles->contains(profileID)) {
    engine.log.Error("Opponent profile " + profileID + " is not in " + Resource::SurvivalModeProfiles);
    return std::nullopt;
  }
  // On a json that is not const, operator[] would insert a null entry for an absent ID; the
  // contains test above rules that out.
  auto profile = (*profiles)[profileID];
  if (auto fault = FindProfileFault(profile)) {
    engine.log.Error("Opponent profile " + profileID + " lacks or cannot read \"" + *fault + "\"");
    return std::nullopt;
  }
  return profile;
}

}  // namespace Pindrake::Utilities
