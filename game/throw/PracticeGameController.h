#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

namespace Pindrake {

class PracticeBowlingBallController;
class PractisePinManager;

// The practice lane's stand-in for the match controller: no frames, no
// score, no end. After every ball the ball comes back and the chosen pins
// stand again.
class PracticeGameController : public engine::Component {
 public:
  PracticeBowlingBallController* bowlingBallController = nullptr;
  PractisePinManager* practisePinManager = nullptr;

  void Start() override;
  void FinishedBowl();

 private:
  engine::Routine RestandAtEndOfFrame();
};

}  // namespace Pindrake
