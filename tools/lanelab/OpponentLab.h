#pragma once
// Survival opponents bowling whole games in the real game scene, headless:
// the computer bowler's own components pick the pins, step and roll the ball
// through the same physics a player meets.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "GameLab.h"

namespace lanelab {

// One opponent as the profiles asset introduces it.
struct Opponent {
  std::string id;
  std::string name;
  std::array<int, 4> shownAverage{};  // by difficulty
};

// The cast in the fixed id order; throws std::runtime_error when the asset
// cannot be read.
std::vector<Opponent> ReadCast();

// The player a survival opponent meets: every ball rolled straight from
// `startX`, set as the keys set it or thrown by touch.
struct Human {
  float startX = 0.0f;
  bool swipes = false;
};

// A ten-frame game of `opponentId` at `difficulty`. Without `human` the
// computer bowls the game alone; with it, it is player 2 of a survival match
// against that player. The outcome is the computer's.
GameOutcome PlayOpponentGame(const std::string& opponentId, int difficulty, unsigned seed,
                             const std::optional<Human>& human = std::nullopt);

}  // namespace lanelab
