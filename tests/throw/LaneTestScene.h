#pragma once
// The real lane with the match objects, headless, and a bowler that throws the
// way the computer opponent does: slide the ball, turn the aim, launch.
#include "engine/Engine.h"
#include "game/scenes/LaneBuilder.h"
#include "game/throw/ThrowClasses.h"
#include "support/TestEngine.h"

namespace Pindrake {
class BowlingBallController;
class GameState;
class PinManager;
class ScoreBoardData;
}  // namespace Pindrake

namespace lane_tests {

// Waits until the ball is held at the foul line, slides it to world x
// `startX`, turns the aim to `angle` and launches a throw of `direction`, as
// the computer opponent does, on any lane built by BuildLane.
void ThrowOnLane(testing_support::TestEngine& t, Pindrake::LaneObjects& lane, float startX, float angle,
                 Pindrake::SwipeDirection direction = Pindrake::SwipeDirection::Straight);

struct LaneScene {
  // `withMatch` adds the game controller, scoring and boards of the game scene.
  explicit LaneScene(bool withMatch = true, unsigned seed = 1);
  // Loads the scene again, as a second game of the same session does.
  void NewGame();

  // Waits until the ball is held at the foul line, slides it to world x
  // `startX`, turns the aim to `angle` and launches a throw of `direction`.
  void Throw(float startX, float angle, Pindrake::SwipeDirection direction = Pindrake::SwipeDirection::Straight);
  // Runs until the match controller has counted the ball (the ball is back at
  // the start and not thrown); false if that takes longer than `maxSeconds`.
  bool RunUntilBallCounted(float maxSeconds = 15.0f);
  // Pins standing on their spots: active, flag set, upright within a degree
  // and within half a unit of the spot (a settling pin may shift a little).
  int PinsUntouched() const;

  testing_support::TestEngine t;
  Pindrake::LaneObjects lane;
  Pindrake::GameState* state = nullptr;
  Pindrake::BowlingBallController* ball = nullptr;
  Pindrake::PinManager* pins = nullptr;
  Pindrake::ScoreBoardData* scores = nullptr;

 private:
  void FindParts(bool withMatch);
};

}  // namespace lane_tests
