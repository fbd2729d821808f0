#pragma once
#include "engine/Routine.h"
#include "game/throw/BaseBowlingBallController.h"

namespace Pindrake {

class PracticeGameController;
class PractisePinManager;

// The ball controller of the practice lane: its own sounds, the crash from
// the chosen pins, and the end of each ball reported to the practice
// controller after the settling wait. Practice balls count for nothing, not
// even the gutter counters.
class PracticeBowlingBallController : public BaseBowlingBallController {
 public:
  static constexpr const char* kRollLoopSound = "InGame/bowling_ball_roll_loop";
  static constexpr const char* kRollSound = "InGame/bowling_ball_roll";
  static constexpr const char* kGutterSound = "InGame/bowling_ball_gutter";

  PracticeGameController* gameController = nullptr;
  PractisePinManager* practisePinManager = nullptr;

  void DisablePinManager() override;
  void EndTurn() override;
  void PinSound() override;
  void PlayLaunch() override;
  void StopSound() override {}
  void PlayGutter() override;
  void CustomStart() override;

 protected:
  bool CountsGutters() const override { return false; }

 private:
  engine::Routine ReportAfterSettling();
};

}  // namespace Pindrake
