#pragma once
#include "engine/Component.h"

namespace Pindrake {

class GameController;
class ScoreBoardData;

// Decides after every scored ball what the pins do next: respot the standing
// ones for the second ball, re-rack for a tenth-frame bonus ball, or end the turn.
class PinCleanup : public engine::Component {
 public:
  static constexpr int bowl1 = 1;
  static constexpr int bowl2 = 2;
  static constexpr int strike = 10;
  static constexpr int finalFrame = 10;

  GameController* gameController = nullptr;
  ScoreBoardData* scoreBoardData = nullptr;
  int currentFrame = 0;
  int currentBowl = bowl1;
  bool activeBonusThrow = false;

  void Start() override;
  void FinishedBowl(int pinCount);
};

}  // namespace Pindrake
