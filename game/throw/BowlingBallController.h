#pragma once
#include <optional>

#include "engine/Routine.h"
#include "game/throw/BallRollSound.h"
#include "game/throw/BaseBowlingBallController.h"

namespace Pindrake {

class GameController;

// The ball controller of the game scene: its sounds (the roll following the
// ball until it leaves the lane), the crash picked from the pins already
// falling, and the end of each ball reported to the match controller after
// the settling wait.
class BowlingBallController : public BaseBowlingBallController {
 public:
  static constexpr const char* kRollLoopSound = BallRollSound::kLoopSound;
  // The gutter has its own roll; the lane's makes way for it quickly.
  static constexpr float kGutterRollFadeSeconds = 0.15f;
  static constexpr const char* kRollSound = "InGame/bowling_ball_roll";
  static constexpr const char* kGutterSound = "InGame/bowling_ball_gutter";

  GameController* gameController = nullptr;

  void CustomStart() override;
  void PlayLaunch() override;
  void StopSound() override;
  void PlayGutter() override;
  void PinSound() override;
  void EndTurn() override;
  void Update() override;
  void OnDestroy() override;

  const BallRollSound* rollSound() const { return _rollSound ? &*_rollSound : nullptr; }

 private:
  engine::Routine ReportAfterSettling();
  // The ball was bowled at all ten pins.
  bool RackWasFull() const;
  std::optional<BallRollSound> _rollSound;
};

}  // namespace Pindrake
