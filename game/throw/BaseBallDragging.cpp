/*
 * Gathers keys, pad and finger into one target, _movePosition, and eases the ball's x towards it
 * each frame until the throw. The first floor contact makes the ball kinematic and grabbable; a
 * touch must then begin on the ball before its movement counts. Once the ball is thrown, Update
 * clears the target and the grab, which readies the component for the next landing. Pausing stores
 * the ball's motion and resuming restores it.
 */
#include "game/throw/BaseBallDragging.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/common/MessageNames.h"
#include "game/common/Tags.h"
#include "game/common/Utilities.h"
#include "game/match/GameState.h"
#include "game/throw/SwipeDirectionLine.h"
#include "game/throw/ThrowLinks.h"

namespace Pindrake {

void BaseBallDragging::Awake() {
  Receive(MessageNames::onPauseGame, [this] { OnPauseGame(); });
  Receive(MessageNames::onResumeGame, [this] { OnResumeGame(); });
}

void BaseBallDragging::Start() {
  _baseBowlingBallController = GetComponent<ThrowableBall>();
  _swipeDirectionLine = gameObject().GetComponentInChildren<SwipeDirectionLine>(true);
  _body = GetComponent<engine::Rigidbody>();
}

bool BaseBallDragging::BallThrown() const {
  return _baseBowlingBallController && _baseBowlingBallController->ForcesApplied();
}

bool BaseBallDragging::AimOn() const { return _swipeDirectionLine && _swipeDirectionLine->allowThrowAngleChange; }

bool BaseBallDragging::AimRotating() const {
  return _baseBowlingBallController && _baseBowlingBallController->isRotating();
}

engine::Camera* BaseBallDragging::camera() const {
  return _alleyCamera ? _alleyCamera : engine::Camera::Main(engine());
}

// Takes hold of the ball when it first lands. Later floor contacts are ignored while it is held,
// and also after the throw, when making it kinematic would stop it on the lane.
void BaseBallDragging::OnCollisionEnter(const engine::Collision& collision) {
  if (!Utilities::IsAlleyFloor(collision.gameObject)) return;
  if (_canGrabBowlingBall || BallThrown()) return;
  // Held at the foul line until the throw.
  _canGrabBowlingBall = true;
  if (_body) {
    _body->SetIsKinematic(true);
    // This replaces the whole set, so a sideways freeze left over from a gutter goes too.
    _body->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
  }
}

void BaseBallDragging::Update() {
  if (IsGamePaused(engine())) return;
  // Keys and touches move the ball only while the bowler has the controls
  // (not while a computer opponent lines up its throw).
  const bool controls = AreControlsEnabled(engine());
  // The target returns to the middle for the next ball, and dropping the grab lets
  // OnCollisionEnter hold that ball when it lands.
  if (BallThrown()) {
    _movePosition = glm::vec3(0.0f);
    _canGrabBowlingBall = false;
  } else {
    if (controls) _movePosition.x += engine().input.GetAxis("Vertical");
    // The pad's left stick slides the ball while the aim is off (it turns the aim when on);
    // right on the stick is right on the screen, the bowler's right.
    if (controls && !AimOn()) _movePosition.x -= engine().input.pad().Sideways() * kPadSlideSpeed * engine().time.deltaTime;
    UpdateBowlingBallPosition();
    // Compared against the full mask because only some of the rotation axes may be frozen, as in a
    // gutter. Missing ones are added without touching the position freezes.
    if (_body && (_body->constraints() & engine::RigidbodyConstraints::FreezeRotation) !=
                     engine::RigidbodyConstraints::FreezeRotation)
      _body->SetConstraints(_body->constraints() | engine::RigidbodyConstraints::FreezeRotation);
  }
  // Runs after the slide, so a finger's new target moves the ball from the next frame. It stands
  // outside the branch above so that a finger lifted after the throw still ends the drag.
  if (controls) CheckForTouchInput();
}

void BaseBallDragging::UpdateBowlingBallPosition() {
  // Clamped even while dragging is disabled, so input cannot pile up beyond the edge and has
  // nothing to unwind later.
  _movePosition.x = std::clamp(_movePosition.x, -_dragClampX, _dragClampX);
  if (_disableDrag) return;
  const glm::vec3 position = gameObject().position();
  // At 0.016 s the share is 0.32, so a gap of 10 units closes by 3.2. From 0.05 s upwards it is
  // held at 1 and the ball lands on the target instead of overshooting.
  const float t = std::clamp(engine().time.deltaTime * _moveSpeed, 0.0f, 1.0f);
  const float x = position.x + (_movePosition.x - position.x) * t;
  // Leave a ball that is already there alone: every write reaches the physics as a teleport.
  if (x != position.x) gameObject().SetPosition({x, position.y, position.z});
}

void BaseBallDragging::CheckForTouchInput() {
  const auto& input = engine().input;
  if (input.touchCount() == 0) return;
  const engine::Touch& touch = input.GetTouch(0);
  // An exception from a touch handler is logged and the frame goes on.
  try {
    switch (touch.phase) {
      case engine::TouchPhase::Ended:
        TouchRelease();
        break;
      case engine::TouchPhase::Moved:
        if (_canMove && !AimRotating()) TouchMoved(touch.position);
        break;
      case engine::TouchPhase::Began:
        if (_canGrabBowlingBall && !AimRotating()) TouchDown(touch.position);
        break;
      default:
        break;
    }
  } catch (const std::exception& e) {
    engine().log.Warning(std::string("Ball drag: ") + e.what());
  }
}

void BaseBallDragging::TouchRelease() {
  _canMove = false;
  if (_baseBowlingBallController) _baseBowlingBallController->SetIsDragged(false);
}

void BaseBallDragging::ResetForNextBall() {
  _disableDrag = false;
  _canMove = false;
}

void BaseBallDragging::TouchDown(glm::vec2 touchPosition) {
  const engine::Camera* cam = camera();
  if (!cam) return;
  _ray = cam->ScreenPointToRay(touchPosition);
  engine::RaycastHit hit;
  if (!engine().System<engine::PhysicsWorld>().Raycast(_ray, hit)) return;
  // The tag may sit on the object that was hit or on the owner of its rigidbody, so a collider on
  // a child of the ball counts as well.
  const bool onBall = (hit.gameObject && hit.gameObject->CompareTag(Tags::bowlingBall)) ||
                      (hit.rigidbody && hit.rigidbody->gameObject().CompareTag(Tags::bowlingBall));
  if (!onBall) return;
  _canMove = true;
  if (_body) _body->SetIsKinematic(true);
  // The scoreboards swing to the bowler about to throw.
  if (engine::GameObject* boards = engine().FindWithTag(Tags::scoreBoardHandler)) boards->SendMessage(MessageNames::setScreen);
}

void BaseBallDragging::TouchMoved(glm::vec2 touchPosition) {
  if (_baseBowlingBallController) _baseBowlingBallController->SetIsDragged(true);
  if (_swipeDirectionLine) _swipeDirectionLine->DisableThrowAngleChange();
  const engine::Camera* cam = camera();
  if (!cam) return;
  _ray = cam->ScreenPointToRay(touchPosition);
  // All hits are needed because the ball itself can lie between the camera and the floor. If no
  // hit is the floor, the target stays where it was.
  engine().System<engine::PhysicsWorld>().RaycastAll(_ray, _hits, std::numeric_limits<float>::infinity(), true);
  // The whole hit point is stored, but the slide uses only its x, which is clamped on the next
  // update.
  for (const auto& hit : _hits)
    if (Utilities::IsAlleyFloor(hit.gameObject)) _movePosition = hit.point;
  if (_lockYWhenAboveBall)
    SetDisableDrag(_ray.origin.y + _ray.direction.y * gameObject().localPosition().z > _lockHeight);
}

void BaseBallDragging::OnPauseGame() {
  // The pause message is received from Awake on, so it can arrive before Start has looked up the
  // body.
  if (!_body) _body = GetComponent<engine::Rigidbody>();
  if (!_body) return;
  // Must be read before the next line makes the body kinematic; otherwise a rolling ball would be
  // remembered as held and would not move again on resume.
  _pausedProperties = {_body->velocity(), _body->angularVelocity(), _body->isKinematic()};
  _body->SetIsKinematic(true);
}

void BaseBallDragging::OnResumeGame() {
  if (!_body) return;
  // A ball that was held (at the foul line or on its path) stays held.
  _body->SetIsKinematic(_pausedProperties.isKinematic);
  // Only a ball that was moving freely gets its speeds back, and only after it has stopped being
  // kinematic.
  if (!_pausedProperties.isKinematic) {
    _body->SetVelocity(_pausedProperties.velocity);
    _body->SetAngularVelocity(_pausedProperties.angularVelocity);
  }
}

}  // namespace Pindrake
