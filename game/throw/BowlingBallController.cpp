#include "game/throw/BowlingBallController.h"

#include "engine/Engine.h"
#include "game/match/GameController.h"
#include "game/match/Tags.h"
#include "game/throw/AudioAccess.h"
#include "game/throw/PinManager.h"

namespace Pindrake {

void BowlingBallController::CustomStart() {
  if (auto* controller = engine().FindWithTag(Tags::gameController))
    gameController = controller->GetComponent<GameController>();
}

void BowlingBallController::PlayLaunch() {
  auto& audio = SceneAudio(engine());
  audio.PlaySound(kRollLoopSound);
  audio.PlaySound(kRollSound);
}

void BowlingBallController::PlayGutter() { SceneAudio(engine()).PlaySound(kGutterSound); }

void BowlingBallController::PinSound() {
  if (_pinManager) _pinManager->ScanPinsForSound();
}

void BowlingBallController::EndTurn() { StartCoroutine(ReportAfterSettling()); }

engine::Routine BowlingBallController::ReportAfterSettling() {
  co_await engine::Seconds(_waitBeforeReset);
  if (gameController) gameController->FinishedBowl();
}

}  // namespace Pindrake
