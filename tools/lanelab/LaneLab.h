#pragma once
// One thrown ball on the real lane, headless, and what came of it.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/throw/ThrowClasses.h"

namespace lanelab {

struct Throw {
  float startX = 0.0f;  // world x of the ball at the foul line
  float angle = 0.0f;   // aim, degrees
  Pindrake::SwipeDirection direction = Pindrake::SwipeDirection::Straight;
};

struct Outcome {
  int knocked = 0;
  std::vector<int> standing;   // pin numbers left, ascending
  bool reported = false;       // the end of the ball came
  bool gutter = false;
  float releaseToReport = 0.0f;  // seconds of game time
  float lowestBall = 0.0f;       // lowest height the ball's centre reached
  float lowestPin = 0.0f;        // lowest height a pin's base reached
  glm::vec3 lowestPinAt{0.0f};   // where
};

// With `trace`, prints the ball every tenth of a second of game time.
Outcome Bowl(const Throw& t, unsigned seed, bool trace = false);

// The rack left alone for `seconds`: pins the score scan counts, and the
// lowest height a pin reached.
struct RackOutcome {
  int counted = 0;
  float lowestPin = 0.0f;
};
RackOutcome LeaveRack(unsigned seed, float seconds);

// A split: the head pin down and the standing pins in two or more groups that
// do not touch on the rack's spacing.
bool IsSplit(const std::vector<int>& standing);
std::string Leave(const std::vector<int>& standing);

}  // namespace lanelab
