/*
 * Carries a ball from its start pose through the throw to the end of the turn. FixedUpdate follows
 * its position, with z falling towards the pins, and fires the gutter, pin and pit events, each
 * latched by a flag until ResetBall clears them. The turn ends when the ball leaves the pin deck's
 * trigger or when CheckStall finds it at rest; both share _leftPinDeck, so only the first one
 * counts. Start must gather its links and the start position before its own call to ResetBall.
 */
#include "game/throw/BaseBowlingBallController.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/MessageNames.h"
#include "game/common/PreferenceKeys.h"
#include "game/common/Tags.h"
#include "game/match/GameState.h"
#include "game/match/StatCounter.h"
#include "game/throw/BaseBallDragging.h"
#include "game/throw/BaseSwipeControl.h"
#include "game/throw/BowlingBallSplineController.h"
#include "game/throw/LaneLines.h"
#include "game/throw/LaneSurface.h"
#include "game/throw/PinManager.h"
#include "game/throw/SplineInterpolator.h"
#include "game/throw/SwipeDirectionLine.h"
#include "game/throw/SwipeLine.h"

namespace Pindrake {

using engine::RigidbodyConstraints;

// Beyond either edge and still short of the pins. With an edge of 20 and a pin line of -700, x =
// 21 is in the gutter at z = -300 but not at z = -710; a ball exactly on the edge is still on the
// lane.
bool BaseBowlingBallController::IsGutterPosition(const glm::vec3& p, float gutterPosition, float beforeThePins) {
  return (p.x > gutterPosition || p.x < -gutterPosition) && p.z > beforeThePins;
}

void BaseBowlingBallController::Awake() {
  if (auto* pins = engine().FindWithTag(Tags::pinCollection)) _pinManager = pins->GetComponent<PinManager>();
  _isMultiplayerThrow = false;
  // The match controller asks for the reset by name.
  Receive(MessageNames::resetBall, [this] { ResetBall(); });
}

void BaseBowlingBallController::Start() {
  CustomStart();
  _gutterPosition = LaneLines::kGutterEdgeX;
  _beforeThePins = LaneLines::kPinZoneZ;
  _inThePit = LaneLines::kPitZ;
  // Recorded before ResetBall below, which moves the ball to this position.
  _resetBowlingBallPosition = gameObject().position();
  _swipeDirectionLine = gameObject().GetComponentInChildren<SwipeDirectionLine>(true);
  _body = GetComponent<engine::Rigidbody>();
  _splineInterpolator = GetComponent<SplineInterpolator>();
  _splineController = GetComponent<BowlingBallSplineController>();
  _laneSurface = engine().FindObjectOfType<LaneSurface>();
  ResetBall();
}

// Marks the ball as thrown; further calls do nothing until ResetBall clears the flag.
// BaseBallDragging reads the same flag to stop sliding the ball.
void BaseBowlingBallController::ThrowBall() {
  if (_forcesApplied) return;
  _forcesApplied = true;
  if (_swipeDirectionLine) _swipeDirectionLine->isThrown = true;
}

bool BaseBowlingBallController::isRotating() const { return _swipeDirectionLine && _swipeDirectionLine->isRotating; }

void BaseBowlingBallController::SetIsDragged(bool dragged) {
  _isDragged = dragged;
  if (dragged && _swipeDirectionLine) _swipeDirectionLine->DisableThrowAngleChange();
}

void BaseBowlingBallController::SetIsMultiplayerThrow(bool multiplayer) {
  _isMultiplayerThrow = multiplayer;
  if (!_swipeDirectionLine) return;
  _swipeDirectionLine->isMultiplayerThrow = multiplayer;
  if (multiplayer) _swipeDirectionLine->DisableThrowAngleChange();
}

// Puts the ball back at its start pose and clears what the last throw left in it and its helpers.
// The object is inactive meanwhile and is switched on last, when everything is in its starting
// state.
void BaseBowlingBallController::ResetBall() {
  engine().log.Info("ResetBall - Entering");
  auto& ball = gameObject();
  ball.SetActive(false);
  // A free body can drop to the floor, where BaseBallDragging takes hold of it again.
  if (_body) _body->SetIsKinematic(false);
  _isDragged = false;
  ball.SetPosition(_resetBowlingBallPosition);
  ball.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (_body) {
    _body->SetVelocity(glm::vec3(0.0f));
    _body->SetAngularVelocity(glm::vec3(0.0f));
  }
  // Every latch has to be cleared here: one left set would suppress its event for the whole of the
  // next throw.
  _forcesApplied = _isInGutter = _beforePins = _hasEnteredPit = false;
  _enteredPinDeck = _leftPinDeck = false;
  _stillFor = 0.0f;
  _isMultiplayerThrow = false;
  if (_swipeDirectionLine) _swipeDirectionLine->isMultiplayerThrow = false;
  if (auto* swipe = GetComponent<BaseSwipeControl>(); swipe && swipe->swipeLine()) swipe->swipeLine()->ResetSwipeLine();
  if (_swipeDirectionLine) _swipeDirectionLine->Reset();
  if (auto* drag = GetComponent<BaseBallDragging>()) drag->ResetForNextBall();
  if (_laneSurface) _laneSurface->DressForNextBall();
  ball.SetActive(true);
  engine().log.Info("ResetBall - Exiting");
}

void BaseBowlingBallController::FixedUpdate() {
  if (!_body || IsGamePaused(engine())) return;
  const glm::vec3 position = _body->position();
  CheckGutter(position);
  // The flag limits this to the first step past the line; repeating it would overwrite the spin
  // that pin contacts give the ball.
  if (position.z < _beforeThePins && !_beforePins) {
    ReleaseRotation();
    _beforePins = true;
  }
  if (position.z < _inThePit && !_hasEnteredPit) {
    _hasEnteredPit = true;
    StopSound();
  }
  CheckStall();
}

void BaseBowlingBallController::ReleaseRotation() {
  // Among the pins the ball tumbles freely. Its turn was held until now, so
  // it arrives sliding; it goes on rolling at the pace it travels, as a ball
  // that has found its roll on the back end does, not spinning up from rest.
  _body->SetConstraints(RigidbodyConstraints::None);
  // A gutter ball loses its constraints as well but gets no new spin, since its turn about x was
  // already free in the channel.
  if (_isInGutter) return;
  const glm::vec3 v = _body->velocity();
  // Only floor motion counts, and up crossed with it, over the radius, gives rolling without slip.
  // At (0, 0, -300) with a radius of 4 the spin is (-75, 0, 0), which cancels the speed at the
  // contact point. A radius of zero is skipped to avoid the division.
  const glm::vec3 along(v.x, 0.0f, v.z);
  if (auto* sphere = GetComponent<engine::SphereCollider>(); sphere && sphere->radius() > 0.0f)
    _body->SetAngularVelocity(glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), along) / sphere->radius());
}

// Ends the turn of a thrown ball that stays slow for kStallSeconds without a break, since it would
// never leave the trigger by itself. One faster step, or one spent kinematic, starts the count
// again from zero.
void BaseBowlingBallController::CheckStall() {
  // Along the lane: a ball at rest still quivers up and down on its contact.
  const glm::vec3 v = _body->velocity();
  if (!_forcesApplied || _leftPinDeck || _body->isKinematic() || std::hypot(v.x, v.z) >= kStallSpeed) {
    _stillFor = 0.0f;
    return;
  }
  _stillFor += engine().time.fixedDeltaTime;
  if (_stillFor < kStallSeconds) return;
  engine().log.Warning("The ball came to rest before leaving the pin deck");
  // Set before the turn ends, so that a later exit from the trigger cannot end it a second time.
  _leftPinDeck = true;
  EndTurn();
}

// Handles the first step in which the ball is over a gutter. The flag set here keeps the sound,
// the drop and the counts to one per ball, and later tells ReleaseRotation to add no spin.
void BaseBowlingBallController::CheckGutter(const glm::vec3& position) {
  if (_isInGutter || _hasEnteredPit || !IsGutterPosition(position, _gutterPosition, _beforeThePins)) return;
  PlayGutter();
  DropIntoGutter(position);
  DisablePinManager();
  _isInGutter = true;
  if (!CountsGutters()) return;
  auto& prefs = engine().prefs;
  CountUp(prefs, PreferenceKeys::numberOfGutters);
  CountUp(prefs, PreferenceKeys::gameGutters);
}

// Takes the ball off its curved path and sends it down the channel. The path is reset first so
// that it no longer steers the ball.
void BaseBowlingBallController::DropIntoGutter(const glm::vec3& position) {
  if (_splineInterpolator) _splineInterpolator->Reset();
  if (_splineController) _splineController->SetSwipeDirection(SwipeDirection::Straight);
  _body->SetConstraints(RigidbodyConstraints::None);
  // The side follows the sign of x. A channel position of zero or less leaves the ball at the x
  // where it crossed the edge.
  if (gutterChannelX > 0.0f)
    _body->SetPosition({position.x > 0.0f ? gutterChannelX : -gutterChannelX, position.y, position.z});
  // It can only roll on along its gutter.
  _body->SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotationY |
                        RigidbodyConstraints::FreezeRotationZ);
  // The throw's own speed is dropped, so the impulse below sets the pace of the ball whatever its
  // speed was.
  _body->SetVelocity(glm::vec3(0.0f));
  _body->SetAngularVelocity(glm::vec3(0.0f));
  // Must come before the impulse, because a kinematic body does not respond to forces.
  _body->SetIsKinematic(false);
  _body->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  _body->AddForce({0.0f, 0.0f, -kGutterImpulse}, engine::ForceMode::Impulse);
}

void BaseBowlingBallController::DisablePinManager() {
  if (_pinManager) _pinManager->Disable();
}

// Plays the pin sound on the first entry into the trigger, which is recognised by a part of its
// name. The flag also arms OnTriggerExit.
void BaseBowlingBallController::OnTriggerEnter(engine::Collider& other) {
  if (_enteredPinDeck || other.gameObject().name().find(kPinSoundTriggerName) == std::string::npos) return;
  _enteredPinDeck = true;
  PinSound();
}

void BaseBowlingBallController::OnTriggerExit(engine::Collider& other) {
  // An exit counts only after an entry, and not if the turn has already ended through a stall.
  if (!_enteredPinDeck || _leftPinDeck || other.gameObject().name().find(kPinSoundTriggerName) == std::string::npos)
    return;
  _leftPinDeck = true;
  EndTurn();
}

}  // namespace Pindrake
