/*
 * Keeps the survival mode's player order, level and difficulty in the preferences, so they carry
 * over between runs.
 */
#include "game/throw/UtilitiesSurvival.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/match/SaveDataTags.h"
#include "game/throw/Utilities.h"

namespace Pindrake::Utilities {

void CheckSurvivalSetup(engine::Engine& engine) {
  // The stored order doubles as the mark that setup was done; later calls leave the level alone.
  if (engine.prefs.HasKey(SaveDataTags::survivalOrdering)) return;
  engine.prefs.SetInt(SaveDataTags::survivialModeLevel, 0);
  ReOrdersSurvivalMode(engine);
}

void ReOrdersSurvivalMode(engine::Engine& engine) {
  std::vector<std::string> order(SaveDataTags::playerIDs.begin(), SaveDataTags::playerIDs.end());
  Shuffle(order);
  // Erasing after the shuffle keeps the others' random order: {b, alien, a} becomes {b, a, alien}.
  std::erase(order, std::string(SaveDataTags::alientID));
  order.emplace_back(SaveDataTags::alientID);
  engine::ArrayPrefs::SetStringArray(engine.prefs, SaveDataTags::survivalOrdering, order);
}

void CheckCurrentLevel(engine::Engine& engine, int amountOfAIPlayers) {
  auto& prefs = engine.prefs;
  // A level equal to the amount still counts: with 5 players, 5 returns here and 6 starts over.
  if (prefs.GetInt(SaveDataTags::survivialModeLevel) <= amountOfAIPlayers) return;
  prefs.SetInt(SaveDataTags::survivialModeLevel, 0);
  ReOrdersSurvivalMode(engine);
  const int difficulty = prefs.GetInt(SaveDataTags::survivalDifficulty);
  if (difficulty < kHighestSurvivalDifficulty) prefs.SetInt(SaveDataTags::survivalDifficulty, difficulty + 1);
}

}  // namespace Pindrake::Utilities
