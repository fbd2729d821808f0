/*
 * Records the ball and pins once per physics step while a throw is under way, in a ring that drops
 * its oldest frame when full. The frames outlast the throw and are cleared when the next one
 * starts; Sample blends between them for any time.
 */
#include "game/throw/PoseRecorder.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "game/common/Tags.h"
#include "game/match/GameState.h"
#include "game/throw/PinManager.h"
#include "game/throw/ThrowLinks.h"

namespace Pindrake {

namespace {
Pose PoseOf(const engine::GameObject& o) { return {o.position(), o.rotation()}; }
}  // namespace

void PoseRecorder::Awake() {
  _step = engine().time.fixedDeltaTime;
  // The extra frame closes the last interval: 2 seconds in steps of 0.5 need 5 frames.
  _ring.resize(size_t(std::ceil(kSeconds / _step)) + 1);
}

void PoseRecorder::Start() {
  _ball = &gameObject();
  _throwable = GetComponent<ThrowableBall>();
  if (auto* rack = engine().FindWithTag(Tags::pinCollection)) _pins = rack->GetComponent<PinManager>();
}

void PoseRecorder::FixedUpdate() {
  // A pause skips steps without ending the recording, so the same take carries on afterwards.
  if (!_throwable || IsGamePaused(engine())) return;
  if (!_throwable->ForcesApplied()) {
    _recording = false;
    return;
  }
  if (!_recording) {
    _recording = true;
    ++_balls;
    _first = 0;
    _count = 0;
  }
  Record();
}

void PoseRecorder::Record() {
  const int capacity = int(_ring.size());
  // When full, this slot is the oldest frame: with capacity 5 and _first 0, slot 0 is overwritten
  // and _first moves to 1.
  PoseFrame& f = _ring[size_t((_first + _count) % capacity)];
  if (_count < capacity)
    ++_count;
  else
    _first = (_first + 1) % capacity;
  f.ball = PoseOf(*_ball);
  f.pinsShown = 0;
  if (!_pins) return;
  for (size_t i = 0; i < _pins->pins.size() && i < f.pins.size(); ++i) {
    const engine::GameObject* pin = _pins->pins[i];
    f.pins[i] = PoseOf(*pin);
    // One bit per pin by index, so pins 0 and 2 alone give 5.
    if (pin->activeInHierarchy()) f.pinsShown |= std::uint16_t(1u << i);
  }
}

const PoseFrame& PoseRecorder::frame(int k) const {
  const int capacity = int(_ring.size());
  return _ring[size_t((_first + std::clamp(k, 0, std::max(_count - 1, 0))) % capacity)];
}

void PoseRecorder::Sample(float t, PoseFrame& out) const {
  if (_count == 0) return;
  // Time counts from the oldest kept frame: with a step of 0.5, t = 1.25 gives 2.5, halfway
  // between frames 2 and 3.
  const float at = std::clamp(t / _step, 0.0f, float(_count - 1));
  const int k = std::min(int(at), _count - 1);
  const float share = at - float(k);
  const PoseFrame& a = frame(k);
  if (share <= 0.0f || k + 1 >= _count) {
    out = a;
    return;
  }
  const PoseFrame& b = frame(k + 1);
  auto blend = [share](const Pose& p, const Pose& q) {
    return Pose{p.position + share * (q.position - p.position), glm::slerp(p.rotation, q.rotation, share)};
  };
  out.ball = blend(a.ball, b.ball);
  for (size_t i = 0; i < out.pins.size(); ++i) out.pins[i] = blend(a.pins[i], b.pins[i]);
  // Visibility cannot be blended, so a pin removed between two frames shows until the later one is
  // reached.
  out.pinsShown = a.pinsShown;
}

}  // namespace Pindrake
