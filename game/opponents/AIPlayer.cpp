/*
 * Carries out the opponent's throws, each as a coroutine. Awake() reads the profile into two sets
 * of throw data, one for the first ball and one for the second. ThrowBall() selects a set and
 * stores the target; the coroutine then waits, slides the ball sideways if that set allows it, and
 * releases it. AIShot works out the step and the curve, and this class applies them to the ball's
 * components.
 */
#include "game/opponents/AIPlayer.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/ui/Tween.h"
#include "game/common/JSONKeys.h"
#include "game/common/SaveDataTags.h"
#include "game/common/Tags.h"
#include "game/opponents/AIShot.h"
#include "game/opponents/PlayerProfile.h"
#include "game/opponents/SurvivalPosition.h"
#include "game/throw/BaseBallDragging.h"
#include "game/throw/BowlingBallController.h"
#include "game/throw/BowlingBallSplineController.h"
#include "game/throw/SwipeDirectionLine.h"

namespace Pindrake {

AIPlayer::AIPlayer() : isOnRight(AIShot::kIsOnRight), isOnLeft(AIShot::kIsOnLeft) {}

void AIPlayer::Awake() {
  bowlingBall = engine().FindWithTag(Tags::bowlingBall);
  ReadProfile();
}

void AIPlayer::ReadProfile() {
  auto& e = engine();
  const auto position = SurvivalPosition::Checked(e);
  if (position.Current().empty()) {
    e.log.Error("No survival opponent at level " + std::to_string(position.level));
    return;
  }
  const auto profile = Utilities::PlayerProfile(e, position.Current());
  if (!profile) return;  // reported by the lookup; the throws stay plain
  bowlingBallName = (*profile)[JSONKeys::ballGame].get<std::string>();
  alley = (*profile)[JSONKeys::favouriteAlley].get<std::string>();
  // The stored number is used as an array index, so it is forced into range first: -1 reads as 0,
  // and anything too high as the last difficulty.
  const int difficulty = std::clamp(e.prefs.GetInt(SaveDataTags::survivalDifficulty), 0,
                                    Utilities::kProfileDifficulties - 1);
  const auto& pair = (*profile)[JSONKeys::ai][static_cast<size_t>(difficulty)];
  playerThrowData[JSONKeys::firstThrow].Initialise(pair[JSONKeys::firstThrow]);
  playerThrowData[JSONKeys::secondThrow].Initialise(pair[JSONKeys::secondThrow]);
  // Set last, once both throws are read. The early returns above leave it false, and AIController
  // then keeps its hands off the alley and the ball's texture.
  _hasProfile = true;
}

void AIPlayer::ThrowBall(const glm::vec3& target, bool firstShotTaken) {
  AssignTurn(firstShotTaken);
  // Copied because the coroutine needs it after its wait, when the caller's variable behind the
  // reference may be gone.
  targetPosition = target;
  StartCoroutine(MoveBallAndThrow());
}

engine::Routine AIPlayer::MoveBallAndThrow() {
  _throwing = true;
  co_await engine::Seconds(kWaitBeforeThrow);
  // Cleared for each throw, so it stays 0 when the ball does not move.
  currentPosition = 0.0f;
  if (playerThrowData[static_cast<size_t>(throwTurn)].MoveAbility().IsEnabled) {
    co_await SlideBall(MoveTo());
  }
  FinallyThrowBall();
  _throwing = false;
}

float AIPlayer::MoveTo() {
  // Two values come back: the recorded one is kept in currentPosition, while the applied one is
  // the distance SlideBall() moves the ball.
  const auto step = AIShot::MoveTo(playerThrowData[static_cast<size_t>(throwTurn)], throwTurn, targetPosition.x,
                                   engine().random);
  currentPosition = step.recorded;
  return step.applied;
}

// Moves the drag's target along the step with the back-out curve, so the ball
// overshoots a little and settles, as a finger would leave it.
engine::Routine AIPlayer::SlideBall(float step) {
  auto* drag = bowlingBall ? bowlingBall->GetComponent<BaseBallDragging>() : nullptr;
  // Without a drag component only the slide is dropped; the caller still goes on to the throw.
  if (!drag) co_return;
  const float startX = bowlingBall->position().x;
  const float endX = startX + step;
  for (float t = 0.0f; t < kStepDuration;) {
    co_await engine::NextFrame();
    t += engine().time.deltaTime;
    // The last frame usually runs past the end: t = 0.52 gives 1.04, which is cut to 1 so the
    // curve is not asked for more than its full length.
    drag->_movePosition.x = startX + step * engine::ui::Ease(engine::ui::Easing::BackOut, std::min(t / kStepDuration, 1.0f));
  }
  drag->_movePosition.x = endX;
  // Holds the throw until the ball is within 0.01 of its new place, so that it does not roll from
  // a point along the way. The time limit keeps a ball that never gets there from stalling the
  // turn.
  for (float waited = 0.0f; waited < kSettleAfterStep && std::abs(bowlingBall->position().x - drag->_movePosition.x) > 0.01f;) {
    co_await engine::NextFrame();
    waited += engine().time.deltaTime;
  }
}

void AIPlayer::FinallyThrowBall() {
  if (!bowlingBall) return;
  auto* controller = bowlingBall->GetComponent<BowlingBallController>();
  auto* path = bowlingBall->GetComponent<BowlingBallSplineController>();
  // Both are checked before anything is changed, so a throw is not started on a ball that lacks
  // the component taking its direction and curve.
  if (!controller || !path) return;
  curveAmount = AIShot::CurveAmount(playerThrowData[static_cast<size_t>(throwTurn)], engine().random);
  // Straight along the aim line, which the opponent leaves at its reset direction.
  if (auto* aim = bowlingBall->GetComponentInChildren<SwipeDirectionLine>(true)) aim->throwAngle = 0.0f;
  controller->ThrowBall();
  path->SetSwipeDirection(SwipeDirection::Straight);
  path->ThrowAngle(curveAmount);
}

}  // namespace Pindrake
