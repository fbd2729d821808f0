#pragma once
// Performs the opponent's throws: reads its profile for the survival run's
// current opponent and difficulty, waits, steps the ball sideways and rolls it
// straight down the lane through the same ball rig as a human throw.
#include <array>
#include <string>

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "game/opponents/AIProfileData.h"

namespace engine { class GameObject; }

namespace Pindrake {

class AIPlayer : public engine::Component {
 public:
  static constexpr float kWaitBeforeThrow = 1.0f;  // seconds
  static constexpr float kStepDuration = 0.5f;     // seconds, back-out eased
  // The drag follows its target with a lag; this long at most for it to arrive.
  static constexpr float kSettleAfterStep = 0.25f;

  std::array<AIProfileData, 2> playerThrowData{};
  engine::GameObject* bowlingBall = nullptr;
  glm::vec3 targetPosition{0.0f};
  float isOnRight;
  float isOnLeft;
  float currentPosition = 0.0f;
  int throwTurn = 0;
  float curveAmount = 0.0f;

  AIPlayer();
  void Awake() override;

  const std::string& BowlingBallName() const { return bowlingBallName; }
  const std::string& Alley() const { return alley; }
  // The profile was read whole; otherwise the throws use the empty descriptions.
  bool hasProfile() const { return _hasProfile; }
  bool throwing() const { return _throwing; }

  void ThrowBall(const glm::vec3& target, bool firstShotTaken);
  void AssignTurn(bool firstShotTaken) { throwTurn = firstShotTaken ? 1 : 0; }
  engine::Routine MoveBallAndThrow();
  float MoveTo();
  void FinallyThrowBall();

 private:
  void ReadProfile();
  engine::Routine SlideBall(float step);

  std::string bowlingBallName;
  std::string alley;
  bool _hasProfile = false;
  bool _throwing = false;
};

}  // namespace Pindrake
