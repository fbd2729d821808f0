#pragma once
// The survival run's opponent order, kept in the preferences store.

namespace engine { class Engine; }

namespace Pindrake::Utilities {

// Sets up the order and level 0 if no order has been stored yet.
void CheckSurvivalSetup(engine::Engine& engine);
// A fresh order of the opponent ids shuffled with the engine's generator, the
// last opponent always last.
void ReOrdersSurvivalMode(engine::Engine& engine);
// Past the last opponent (`amountOfAIPlayers` is the highest valid index):
// back to level 0 of a new order, one difficulty step harder (at most 3).
void CheckCurrentLevel(engine::Engine& engine, int amountOfAIPlayers);

inline constexpr int kHighestSurvivalDifficulty = 3;

}  // namespace Pindrake::Utilities
