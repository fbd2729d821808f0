#pragma once
// Decides when the survival opponent bowls and at which pin. Added by the match
// controller to its own object in a survival game; driven by the operations
// "ActivateAITurn" (the turn passed) and "AITakeTurn" (a ball may be thrown).
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace engine { class GameObject; }

namespace Pindrake {

class AIPlayer;
class BaseBowlingBallController;
class PinManager;

class AIController : public engine::Component {
 public:
  AIPlayer* AIProfile = nullptr;
  bool active = false;
  int AIPlayerNumber = 1;
  engine::GameObject* bowlingBall = nullptr;
  BaseBowlingBallController* ballController = nullptr;
  PinManager* pinManager = nullptr;
  std::vector<glm::vec3> pinPositions;

  AIController();
  void Awake() override;
  void Start() override;

  void SetFirstShotTaken(bool taken) { firstShotTaken = taken; }
  bool FirstShotTaken() const { return firstShotTaken; }

  void ActivateAITurn();
  void AITakeTurn();
  void Disable();
  void PickShotType(const std::vector<int>& pinsStanding);

 private:
  void SetControlsEnabled(bool enabled);
  void HoldTheThrow(bool held);
  bool firstShotTaken = false;
};

}  // namespace Pindrake
