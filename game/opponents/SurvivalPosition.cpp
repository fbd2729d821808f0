/*
 * Reads the stored run after the survival helpers have checked it, so that order and level are
 * taken from the same settled state.
 */
#include "game/opponents/SurvivalPosition.h"

#include "engine/Engine.h"
#include "game/common/SaveDataTags.h"
#include "game/common/UtilitiesSurvival.h"

namespace Pindrake {

std::string SurvivalPosition::Current() const {
  return level >= 0 && level < static_cast<int>(order.size()) ? order[static_cast<size_t>(level)] : std::string();
}

SurvivalPosition SurvivalPosition::Checked(engine::Engine& engine) {
  Utilities::CheckSurvivalSetup(engine);
  const auto stored = engine::ArrayPrefs::GetStringArray(engine.prefs, SaveDataTags::survivalOrdering);
  // Passes the last valid index: 5 opponents give 4, and an empty order gives 0 instead of -1.
  Utilities::CheckCurrentLevel(engine, stored.empty() ? 0 : static_cast<int>(stored.size()) - 1);
  // Read afresh instead of reusing stored, in case the level check has rewritten the order.
  return {engine::ArrayPrefs::GetStringArray(engine.prefs, SaveDataTags::survivalOrdering),
          engine.prefs.GetInt(SaveDataTags::survivialModeLevel)};
}

}  // namespace Pindrake
