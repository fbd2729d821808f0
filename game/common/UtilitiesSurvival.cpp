#include "game/common/UtilitiesSurvival.h"

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "game/common/SaveDataTags.h"
#include "game/common/Utilities.h"

namespace Pindrake::Utilities {

namespace {
// Seeded from a copy of the engine's generator, so a seeded run meets the same opponents,
// yet takes nothing from its stream: the pin spots and the lane's wood that follow are the
// same whether or not the title page had to make an order. The order it replaces is mixed
// in so that a new pass does not repeat the last one.
engine::Random OrderDraws(engine::Engine& engine) {
  constexpr uint32_t kFnvPrime = 16777619u;
  std::mt19937 peek = engine.random.Generator();
  uint32_t seed = static_cast<uint32_t>(peek());
  for (unsigned char c : engine.prefs.GetString(SaveDataTags::survivalOrdering)) seed = (seed ^ c) * kFnvPrime;
  return engine::Random(seed);
}
}  // namespace

void CheckSurvivalSetup(engine::Engine& engine) {
  if (engine.prefs.HasKey(SaveDataTags::survivalOrdering)) return;
  engine.prefs.SetInt(SaveDataTags::survivialModeLevel, 0);
  ReOrdersSurvivalMode(engine);
}

void ReOrdersSurvivalMode(engine::Engine& engine) {
  std::vector<std::string> order(SaveDataTags::playerIDs.begin(), SaveDataTags::playerIDs.end());
  auto draws = OrderDraws(engine);
  Shuffle(order, draws);
  std::erase(order, std::string(SaveDataTags::alientID));
  order.emplace_back(SaveDataTags::alientID);
  engine::ArrayPrefs::SetStringArray(engine.prefs, SaveDataTags::survivalOrdering, order);
}

void CheckCurrentLevel(engine::Engine& engine, int amountOfAIPlayers) {
  auto& prefs = engine.prefs;
  if (prefs.GetInt(SaveDataTags::survivialModeLevel) <= amountOfAIPlayers) return;
  prefs.SetInt(SaveDataTags::survivialModeLevel, 0);
  ReOrdersSurvivalMode(engine);
  const int difficulty = prefs.GetInt(SaveDataTags::survivalDifficulty);
  if (difficulty < kHighestSurvivalDifficulty) prefs.SetInt(SaveDataTags::survivalDifficulty, difficulty + 1);
}

}  // namespace Pindrake::Utilities
