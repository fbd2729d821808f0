#include "game/throw/ShotMeter.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "game/common/Tags.h"
#include "game/match/GameState.h"
#include "game/throw/LaneLines.h"
#include "game/throw/PinManager.h"
#include "game/throw/ThrowLinks.h"

namespace Pindrake {

namespace {
float Along(const glm::vec3& v) { return std::hypot(v.x, v.z); }
}  // namespace

void ShotMeter::Start() {
  _ball = GetComponent<ThrowableBall>();
  _body = GetComponent<engine::Rigidbody>();
  if (auto* pins = engine().FindWithTag(Tags::pinCollection)) _pins = pins->GetComponent<PinManager>();
}

void ShotMeter::FixedUpdate() {
  if (!_ball || !_body || IsGamePaused(engine())) return;
  if (!_ball->ForcesApplied()) {
    _measuring = false;
    return;
  }
  const glm::vec3 position = _body->position();
  if (!_measuring) BeginThrow(position);
  // A kinematic ball on its path has no velocity of its own: its step tells it.
  const float dt = engine().time.fixedDeltaTime;
  const glm::vec3 velocity = _body->isKinematic() ? (position - _lastPosition) / dt : _body->velocity();
  Measure(position);
  _lastPosition = position;
  _lastVelocity = velocity;
}

void ShotMeter::BeginThrow(const glm::vec3& position) {
  _measuring = true;
  ++_throws;
  _moved = _pastArrows = false;
  _figures = {};
  _lastPosition = position;
  _lastVelocity = glm::vec3(0.0f);
  _standing.fill(false);
  if (!_pins) return;
  for (size_t i = 0; i < _pins->pins.size() && i < _restingPins.size(); ++i) {
    const engine::GameObject* pin = _pins->pins[i];
    _standing[i] = pin->activeInHierarchy();
    _restingPins[i] = pin->position();
  }
}

void ShotMeter::Measure(const glm::vec3& position) {
  const glm::vec3 step = position - _lastPosition;
  if (!_moved && Along(step) > 0.0f) {
    _moved = true;
    _figures.releaseMph = ShotUnits::Mph(Along(step) / engine().time.fixedDeltaTime);
  }
  // Where the step crossed the arrows' V, between its two ends.
  const float before = _lastPosition.z - ShotUnits::ArrowsZ(_lastPosition.x);
  const float now = position.z - ShotUnits::ArrowsZ(position.x);
  if (!_pastArrows && now <= 0.0f && before > 0.0f) {
    _pastArrows = true;
    const float x = _lastPosition.x + before / (before - now) * (position.x - _lastPosition.x);
    if (std::fabs(x) <= LaneLines::kGutterEdgeX) _figures.arrowsBoard = ShotUnits::BoardAt(x);
  }
  if (_figures.contact.happened()) return;
  // The pins as the last step left them: a pin moved now was moved by that
  // step, so the ball's state before it is the one that met the pin.
  if (const int pin = FirstMovedPin()) {
    _figures.contact.pin = pin;
    _figures.contact.offsetFromHeadPin = _lastPosition.x - _restingPins[0].x;
    _figures.contact.heading = ShotUnits::HeadingDegrees(_lastVelocity.x, _lastVelocity.z);
    _figures.pinsMph = ShotUnits::Mph(Along(_lastVelocity));
  }
}

int ShotMeter::FirstMovedPin() const {
  if (!_pins || _pins->isDisabled()) return 0;
  int most = 0;
  float farthest = kContactMove;
  for (size_t i = 0; i < _pins->pins.size() && i < _restingPins.size(); ++i) {
    if (!_standing[i]) continue;
    const float moved = glm::distance(_pins->pins[i]->position(), _restingPins[i]);
    if (moved > farthest) {
      farthest = moved;
      most = int(i) + 1;
    }
  }
  return most;
}

}  // namespace Pindrake
