/*
 * Readies the practice lane for another ball. Start finds the ball and the rack by tag and sets up
 * the pins; after that, each FinishedBowl resets the ball at once and leaves the pins to a
 * coroutine.
 */
#include "game/throw/PracticeGameController.h"

#include "engine/Engine.h"
#include "game/common/Tags.h"
#include "game/throw/PracticeBowlingBallController.h"
#include "game/throw/PractisePinManager.h"
#include "game/throw/ThrowLinks.h"

namespace Pindrake {

void PracticeGameController::Start() {
  if (auto* ball = engine().FindWithTag(Tags::bowlingBall))
    bowlingBallController = ball->GetComponent<PracticeBowlingBallController>();
  if (auto* rack = engine().FindWithTag(Tags::pinCollection)) practisePinManager = rack->GetComponent<PractisePinManager>();
  if (practisePinManager) practisePinManager->SetupPins();
}

void PracticeGameController::FinishedBowl() {
  if (bowlingBallController) bowlingBallController->ResetBall();
  StartCoroutine(RestandAtEndOfFrame());
  // Launching the ball hid the practice page.
  if (auto* page = engine().FindObjectOfType<CurrentPageHost>()) page->SetPageVisible(true);
}

engine::Routine PracticeGameController::RestandAtEndOfFrame() {
  // The ball's reset has already been called when the pins are stood up, so the two never happen
  // in the opposite order.
  co_await engine::EndOfFrame();
  if (!practisePinManager) co_return;
  practisePinManager->Reset();
  practisePinManager->RestandPins();
}

}  // namespace Pindrake
