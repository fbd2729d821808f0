#pragma once
// One thrown ball on the real lane, headless, and what came of it.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "game/throw/ShotFigures.h"
#include "game/throw/ThrowClasses.h"

namespace engine { class Engine; }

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
  // When the ball first moved a pin: seconds after release, its speed (mph)
  // and its heading off the lane's line (degrees, + towards the bowler's
  // left). Negative time when it never touched one.
  float firstContact = -1.0f;
  float contactMph = 0.0f;
  float entryAngle = 0.0f;
  float lowestBall = 0.0f;       // lowest height the ball's centre reached
  float lowestPin = 0.0f;        // lowest height a pin's base reached
  glm::vec3 lowestPinAt{0.0f};   // where
  Pindrake::ShotFigures shot;    // what the game's own meter on the ball measured
};

// Scene values the lab can try without a rebuild; negative keeps the game's.
struct Tuning {
  float spotTolerance = -1.0f;    // units a pin may stand off its spot
  float oilVariation = -1.0f;     // the lane's friction from ball to ball, mean × (1 ± this)
  float backEndFriction = -1.0f;  // mean friction of the back end and deck
  float hookCarryPerGrip = -1.0f;  // units a hook comes back further per mean of extra grip
  float pinFriction = -1.0f;
  float pinBounciness = -1.0f;
};
// Set before any ball is bowled; read by every ball and game after.
void SetTuning(const Tuning& tuning);
// Applies the tuning to a freshly built lane scene.
void ApplyTuning(engine::Engine& engine);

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

// World units per second in miles per hour.
float Mph(float unitsPerSecond);

}  // namespace lanelab
