/*
 * Plays a message's keyframes by adding up frame time and blending the two keys around it. Scale
 * and offset are applied relative to the pose stored in Start, and opacity goes out through
 * onAlpha. After the last key the final pose stays and isPlaying() turns false.
 */
#include "game/match/MessageAnimation.h"

#include <algorithm>

#include "engine/Engine.h"

namespace Pindrake {

MessageAnimation::MessageAnimation(std::vector<Key> keys) : _keys(std::move(keys)) {
  // Apply and duration() both rely on ascending times.
  std::sort(_keys.begin(), _keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

void MessageAnimation::Start() {
  // Read before the first Apply, which overwrites both values.
  _basePosition = gameObject().localPosition();
  _baseScale = gameObject().localScale();
  Apply(0.0f);
}

void MessageAnimation::Update() {
  if (!_playing) return;
  _elapsed += engine().time.deltaTime;
  Apply(_elapsed);
  // Tested after Apply, so the last key is shown even when a long frame jumps past it.
  if (_elapsed >= duration()) _playing = false;
}

void MessageAnimation::Apply(float t) {
  if (_keys.empty()) return;
  // Stays the choice when t lies beyond every key.
  Key k = _keys.back();
  if (t <= _keys.front().time) {
    k = _keys.front();
  } else {
    for (size_t i = 1; i < _keys.size(); ++i) {
      if (t > _keys[i].time) continue;
      const Key& a = _keys[i - 1];
      const Key& b = _keys[i];
      // Keeps two keys with equal times from dividing by zero.
      const float span = std::max(1e-6f, b.time - a.time);
      // Smoothstep between keys so the motion eases in and out.
      float u = (t - a.time) / span;
      // In PopAndFade at 0.24 s, u is 0.5 between the keys at 0.18 and 0.3, and the scale comes to
      // 1.075.
      u = u * u * (3.0f - 2.0f * u);
      k = {t, a.scale + (b.scale - a.scale) * u, a.offset + (b.offset - a.offset) * u, a.alpha + (b.alpha - a.alpha) * u};
      break;
    }
  }
  gameObject().SetLocalScale(_baseScale * std::max(0.0f, k.scale));
  gameObject().SetLocalPosition(_basePosition + k.offset);
  _alpha = std::clamp(k.alpha, 0.0f, 1.0f);
  if (onAlpha) onAlpha(_alpha);
}

std::vector<MessageAnimation::Key> MessageAnimation::PopAndFade(float hold) {
  // A hold of 1 keeps full opacity until 1.3 s and ends the track at 1.6 s.
  return {{0.0f, 0.2f, {0, -4, 0}, 0.0f},
          {0.18f, 1.15f, {0, 0, 0}, 1.0f},
          {0.3f, 1.0f, {0, 0, 0}, 1.0f},
          {0.3f + hold, 1.0f, {0, 1, 0}, 1.0f},
          {0.6f + hold, 1.3f, {0, 4, 0}, 0.0f}};
}

std::vector<MessageAnimation::Key> MessageAnimation::PopAndHold(float hold) {
  return {{0.0f, 0.6f, {0, -2, 0}, 0.0f},
          {0.2f, 1.0f, {0, 0, 0}, 1.0f},
          {0.2f + hold, 1.0f, {0, 0, 0}, 1.0f},
          {0.5f + hold, 1.0f, {0, 3, 0}, 0.0f}};
}

std::vector<MessageAnimation::Key> MessageAnimation::SlideAcross(float hold) {
  return {{0.0f, 1.0f, {60, 0, 0}, 0.0f},
          {0.25f, 1.0f, {0, 0, 0}, 1.0f},
          {0.25f + hold, 1.0f, {0, 0, 0}, 1.0f},
          {0.5f + hold, 1.0f, {-60, 0, 0}, 0.0f}};
}

}  // namespace Pindrake
