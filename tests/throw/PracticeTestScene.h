#pragma once
// The real practice scene, headless, past its help page: the practice page
// with its pin picker over the lane. Touches go through the engine's input.
#include <string>

#include <glm/vec2.hpp>

#include "game/scenes/LaneBuilder.h"
#include "game/throw/ThrowClasses.h"
#include "support/TestEngine.h"

namespace Pindrake {
class GameState;
class MenuMain;
class PinIndicatorSelector;
class PinNumberToggle;
class PracticeBowlingBallController;
class PracticePage;
class PractisePinManager;
}  // namespace Pindrake

namespace practice_tests {

struct PracticeLane {
  explicit PracticeLane(unsigned seed = 1);

  Pindrake::MenuMain& root();
  Pindrake::PracticePage* page();
  Pindrake::PinIndicatorSelector* picker();

  // A finger down and up at a stage point, or on a toggle.
  void TapAt(glm::vec2 stagePoint);
  void TapPin(int pinNumber);
  void Touch(int type, glm::vec2 stagePoint);  // engine::InputEvent::Type
  void Done();  // taps Done and lets the shrink finish
  // Throws as the computer opponent does, then runs until the ball is back
  // and the chosen pins stand again; false if that takes too long.
  void Throw(float startX, float angle, Pindrake::SwipeDirection direction = Pindrake::SwipeDirection::Straight);
  bool RunUntilRestood(float maxSeconds = 15.0f);
  // Whether the pin stands within 0.1 units of its spot and 0.5 degrees of upright.
  bool OnItsSpot(int pinNumber) const;
  int CountSound(const std::string& path);
  void ClearSounds();

  testing_support::TestEngine t;
  Pindrake::LaneObjects lane;
  Pindrake::GameState* state = nullptr;
  Pindrake::PracticeBowlingBallController* ball = nullptr;
  Pindrake::PractisePinManager* pins = nullptr;
};

}  // namespace practice_tests
