/*
 * Runs the rolling sound of a thrown ball and reports the ball's end to the match controller.
 * CustomStart finds that controller and creates the sound; PlayLaunch starts the roll, Update
 * moves it with the ball, and the gutter, a stop, a reset or destruction fades it. EndTurn only
 * starts a coroutine, so the report arrives later than the call.
 */
#include "game/throw/BowlingBallController.h"

#include "engine/Engine.h"
#include "game/common/Tags.h"
#include "game/match/GameController.h"
#include "game/match/GameState.h"
#include "game/match/InstantReplay.h"
#include "game/match/PinCleanup.h"
#include "game/throw/AudioAccess.h"
#include "game/throw/PinManager.h"

namespace Pindrake {

void BowlingBallController::CustomStart() {
  if (auto* controller = engine().FindWithTag(Tags::gameController))
    gameController = controller->GetComponent<GameController>();
  _rollSound.emplace(engine());
}

void BowlingBallController::PlayLaunch() {
  SceneAudio(engine()).PlaySound(kRollSound);
  if (_rollSound) _rollSound->Start(gameObject().position());
}

void BowlingBallController::StopSound() {
  if (_rollSound) _rollSound->FadeOut();
}

void BowlingBallController::PlayGutter() {
  if (_rollSound) _rollSound->FadeOut(kGutterRollFadeSeconds);
  SceneAudio(engine()).PlaySound(kGutterSound);
}

void BowlingBallController::Update() {
  if (!_rollSound || !_rollSound->isRolling()) return;
  if (!ForcesApplied()) {
    _rollSound->FadeOut(BallRollSound::kFadeInSeconds);  // put back before it stopped
    return;
  }
  _rollSound->Follow(gameObject().position(), engine().time.deltaTime);
  // A ball held still by the pause rolls on when the game resumes.
  if (_rollSound->atRest() && !IsGamePaused(engine())) _rollSound->FadeOut();
}

void BowlingBallController::OnDestroy() {
  if (_rollSound) _rollSound->FadeOut(BallRollSound::kFadeInSeconds);
}

void BowlingBallController::PinSound() {
  if (_pinManager) _pinManager->ScanPinsForSound();
}

// With no game controller or no PinCleanup to ask, the rack counts as full.
bool BowlingBallController::RackWasFull() const {
  auto* cleanup =
      gameController && gameController->pinCleanup ? gameController->pinCleanup->GetComponent<PinCleanup>() : nullptr;
  return !cleanup || cleanup->pinsStanding() == FrameSlots::kAllPins;
}

void BowlingBallController::EndTurn() { StartCoroutine(ReportAfterSettling()); }

engine::Routine BowlingBallController::ReportAfterSettling() {
  // The wait gives the pins time to settle before the replay is considered.
  co_await engine::Seconds(_waitBeforeReset);
  // A replay of this ball plays first, the game held still under it.
  if (auto* replay = engine().FindObjectOfType<InstantReplay>(); replay && replay->StartIfDue(RackWasFull()))
    while (replay->playing()) co_await engine::NextFrame();
  // Comes last, so the match does not move on while a replay is still playing.
  if (gameController) gameController->FinishedBowl();
}

}  // namespace Pindrake
