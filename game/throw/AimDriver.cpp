/*
 * Runs one frame of aiming without state of its own: the aim mode and angle live in the line, the
 * rotation in the ball. Toggles come first, then the line's angle changes, and last the ball
 * turns, so a new angle already moves it in the same frame.
 */
#include "game/throw/AimDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "game/common/Tags.h"
#include "game/common/Utilities.h"
#include "game/match/GameState.h"
#include "game/throw/SwipeDirectionLine.h"
#include "game/throw/ThrowLinks.h"

namespace Pindrake {

void AimDriver::Update(engine::GameObject& ball, SwipeDirectionLine& line, const ThrowableBall* ballController,
                       engine::Camera* camera) {
  engine::Engine& e = ball.engine();
  const bool inputOn = !IsGamePaused(e) && AreControlsEnabled(e);
  const bool dragged = ballController && ballController->isDragged();

  if (inputOn && e.input.touchCount() > 0) {
    const engine::Touch& touch = e.input.GetTouch(0);
    // A lifted finger counts as a tap only if it was neither turning the aim nor dragging the
    // ball.
    if (touch.phase == engine::TouchPhase::Ended && !line.isRotating && !dragged && camera &&
        HitsAlleyFloor(e, *camera, touch.position))
      line.ToggleThrowAngleChange();
  }
  if (inputOn && (e.input.GetKeyUp(engine::Key::Space) || e.input.pad().GetDown(engine::PadButton::X)))
    line.ToggleThrowAngleChange();

  // From here on the thrown ball's rotation is left to the physics. Without a controller the ball
  // counts as not yet thrown.
  if (ballController && ballController->ForcesApplied()) return;
  if (inputOn) {
    line.ChangeThrowAngleAxis();
    line.ChangeThrowAngleTouch();
  }
  const glm::quat current = ball.rotation();
  // At 0.016 s a frame the ball covers 0.16 of the remaining turn: 4.8 of 30 degrees. The clamp
  // stops frames longer than 0.1 s from overshooting.
  const glm::quat target = AimRotation(current, line.throwAngle);
  // Leave a settled ball alone: every write reaches the physics as a teleport.
  if (AngleBetween(current, target) > kSettledAngle)
    ball.SetRotation(glm::slerp(current, target, std::clamp(e.time.deltaTime * kTurnRate, 0.0f, 1.0f)));
}

bool AimDriver::HitsAlleyFloor(engine::Engine& engine, const engine::Camera& camera, glm::vec2 screenPoint) {
  engine::RaycastHit hit;
  // Only the hit the ray reports is tested, so a tap on something standing before the floor does
  // not count.
  if (!engine.System<engine::PhysicsWorld>().Raycast(camera.ScreenPointToRay(screenPoint), hit)) return false;
  return Utilities::IsAlleyFloor(hit.gameObject);
}

glm::quat AimDriver::AimRotation(const glm::quat& rotation, float throwAngle) {
  const glm::vec3 euler = engine::EulerFromQuat(rotation);
  return engine::QuatFromEuler({euler.x, throwAngle, euler.z});
}

float AimDriver::AngleBetween(const glm::quat& a, const glm::quat& b) {
  // The conjugate is the inverse only for unit quaternions, so both inputs must be normalised.
  const glm::quat r = glm::conjugate(a) * b;
  // The vector part is sin(angle / 2), which keeps its precision near zero.
  const float s = std::min(1.0f, glm::length(glm::vec3(r.x, r.y, r.z)));
  // A quarter turn gives s = 0.7071 and so 1.5708. Rounding could lift s just above 1, where asin
  // returns NaN; hence the min above.
  return 2.0f * std::asin(s);
}

}  // namespace Pindrake
