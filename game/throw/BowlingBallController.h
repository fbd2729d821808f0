#pragma once
#include "engine/Routine.h"
#include "game/throw/BaseBowlingBallController.h"

namespace Pindrake {

class GameController;

// The ball controller of the game scene: its sounds, the crash picked from the
// pins already falling, and the end of each ball reported to the match
// controller after the settling wait.
class BowlingBallController : public BaseBowlingBallController {
 public:
  static constexpr const char* kRollLoopSound = "InGame/bowling_ball_roll_loop";
  static constexpr const char* kRollSound = "InGame/bowling_ball_roll";
  static constexpr const char* kGutterSound = "InGame/bowling_ball_gutter";

  GameController* gameController = nullptr;

  void CustomStart() override;
  void PlayLaunch() override;
  void StopSound() override {}
  void PlayGutter() override;
  void PinSound() override;
  void EndTurn() override;

 private:
  engine::Routine ReportAfterSettling();
};

}  // namespace Pindrake
