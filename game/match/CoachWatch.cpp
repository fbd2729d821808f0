/*
 * Compares the ball's place and aim with those at the moment it became ready, and reports a throw
 * on the change from ready to forces applied. Look must be called each frame, since _wasReady
 * carries the previous answer.
 */
#include "game/match/CoachWatch.h"

#include <cmath>

#include "engine/Engine.h"
#include "game/common/Tags.h"
#include "game/match/GameState.h"
#include "game/throw/SwipeDirectionLine.h"
#include "game/throw/ThrowLinks.h"

namespace Pindrake {

CoachWatch::Seen CoachWatch::Look(engine::Engine& engine) {
  Seen seen;
  engine::GameObject* ball = engine.FindWithTag(Tags::bowlingBall);
  const auto* controller = ball ? ball->GetComponent<ThrowableBall>() : nullptr;
  const auto* line = ball ? ball->GetComponentInChildren<SwipeDirectionLine>(true) : nullptr;
  if (!controller || !line || line->isMultiplayerThrow) {
    _wasReady = false;
    return seen;
  }
  // Read before _wasReady is updated below, so a throw is reported as the ready state ends.
  seen.threw = _wasReady && controller->ForcesApplied();
  seen.ready = !IsGamePaused(engine) && AreControlsEnabled(engine) && !controller->ForcesApplied();
  const float x = ball->position().x;
  if (seen.ready && !_wasReady) {
    _restX = x;
    _restAngle = line->throwAngle;
  }
  if (seen.ready) {
    // Resting at x = 10, the ball counts as slid at 12.5 but not at exactly 12.
    seen.slid = std::abs(x - _restX) > kSlide;
    seen.aimed = std::abs(line->throwAngle - _restAngle) > kTurn;
  }
  // A pause keeps the ball where it is: the watch carries on after it.
  if (!IsGamePaused(engine)) _wasReady = seen.ready;
  return seen;
}

}  // namespace Pindrake
