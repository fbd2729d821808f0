/*
 * Ties the practice ball to its lane: CustomStart finds the practice controller and the pin rack
 * by tag, and the hooks for a roll play sounds or call one of the two. Either may be absent, and
 * then the calls to it are skipped.
 */
#include "game/throw/PracticeBowlingBallController.h"

#include "engine/Engine.h"
#include "game/common/Tags.h"
#include "game/throw/AudioAccess.h"
#include "game/throw/PracticeGameController.h"
#include "game/throw/PractisePinManager.h"

namespace Pindrake {

void PracticeBowlingBallController::CustomStart() {
  if (auto* controller = engine().FindWithTag(Tags::gameController))
    gameController = controller->GetComponent<PracticeGameController>();
  if (auto* rack = engine().FindWithTag(Tags::pinCollection)) practisePinManager = rack->GetComponent<PractisePinManager>();
}

void PracticeBowlingBallController::DisablePinManager() {
  if (practisePinManager) practisePinManager->Disable();
}

void PracticeBowlingBallController::PinSound() {
  // The scan's count is dropped, as no score is kept here.
  if (practisePinManager) practisePinManager->ScanPinsPracticse();
}

void PracticeBowlingBallController::PlayLaunch() {
  auto& audio = SceneAudio(engine());
  audio.PlaySound(kRollLoopSound);
  audio.PlaySound(kRollSound);
}

void PracticeBowlingBallController::PlayGutter() { SceneAudio(engine()).PlaySound(kGutterSound); }

void PracticeBowlingBallController::EndTurn() { StartCoroutine(ReportAfterSettling()); }

engine::Routine PracticeBowlingBallController::ReportAfterSettling() {
  // FinishedBowl puts the ball back at once, so this wait is the pins' time to fall.
  co_await engine::Seconds(_waitBeforeReset);
  if (gameController) gameController->FinishedBowl();
}

}  // namespace Pindrake
