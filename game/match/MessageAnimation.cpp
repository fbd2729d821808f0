#include "game/match/MessageAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace Pindrake {

MessageAnimation::MessageAnimation(std::vector<Key> keys) : _keys(std::move(keys)) {
  // Apply and duration() both rely on ascending times.
  std::sort(_keys.begin(), _keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

void MessageAnimation::KeepInView(const engine::Camera* camera, const engine::Bounds& outline, float rowHalfWidth) {
  _camera = camera;
  _outline = outline;
  _rowHalfWidth = std::max(0.0f, rowHalfWidth);
  _fittedView = glm::mat4(0.0f);
}

// Made during a frame, the message starts its track only on the next one:
// until then it is not drawn, rather than drawn whole for a frame.
void MessageAnimation::Awake() {
  if (auto* r = GetComponent<engine::MeshRenderer>()) r->SetEnabled(false);
}

void MessageAnimation::Start() {
  _basePosition = gameObject().localPosition();
  _baseScale = gameObject().localScale();
  const glm::mat4 m = gameObject().localToWorldMatrix();
  const glm::vec3 origin(m[3]);
  size_t i = 0;
  for (float x : {_outline.min.x, _outline.max.x})
    for (float y : {_outline.min.y, _outline.max.y})
      _corners[i++] = glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)) - origin;
  Apply(0.0f);
  if (auto* r = GetComponent<engine::MeshRenderer>()) r->SetEnabled(true);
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
  Key k = _keys.back();
  if (t <= _keys.front().time) {
    k = _keys.front();
  } else {
    for (size_t i = 1; i < _keys.size(); ++i) {
      if (t > _keys[i].time) continue;
      const Key& a = _keys[i - 1];
      const Key& b = _keys[i];
      const float span = std::max(1e-6f, b.time - a.time);
      // Smoothstep between keys so the motion eases in and out.
      float u = (t - a.time) / span;
      u = u * u * (3.0f - 2.0f * u);
      k = {t, a.scale + (b.scale - a.scale) * u, a.offset + (b.offset - a.offset) * u,
           a.alpha + (b.alpha - a.alpha) * u};
      break;
    }
  }
  UpdateFit();
  gameObject().SetLocalScale(_baseScale * (_fit * std::max(0.0f, k.scale)));
  glm::vec3 at = _basePosition + k.offset;
  at.x = _centreX + (at.x - _centreX) * _fit;
  gameObject().SetLocalPosition(at);
  _alpha = std::clamp(k.alpha, 0.0f, 1.0f);
  if (onAlpha) onAlpha(_alpha);
}

// Worked out again only when the view changes (a resized window).
void MessageAnimation::UpdateFit() {
  if (!_camera) return;
  const glm::mat4 view = _camera->projectionMatrix() * _camera->worldToCameraMatrix();
  if (view == _fittedView) return;
  _fittedView = view;
  _centreX = _camera->cameraPosition().x;
  _fit = FitFor(view, _centreX);
}

float MessageAnimation::FitFor(const glm::mat4& viewProjection, float centreX) const {
  if (InsideAt(viewProjection, centreX, 1.0f)) return 1.0f;
  // Off the view even as a point: shrinking cannot help, so it stays as made.
  if (!InsideAt(viewProjection, centreX, 0.0f)) return 1.0f;
  float lo = 0.0f, hi = 1.0f;
  for (int i = 0; i < 24; ++i) {
    const float mid = 0.5f * (lo + hi);
    (InsideAt(viewProjection, centreX, mid) ? lo : hi) = mid;
  }
  return lo;
}

// Between two keys every corner moves along a straight line (scale and offset
// share one easing), and the view with its margins is convex: a track whose
// keys are inside is inside at every frame.
bool MessageAnimation::InsideAt(const glm::mat4& viewProjection, float centreX, float fit) const {
  const glm::vec2 limit = glm::vec2(1.0f) - 2.0f * kViewMargin;
  auto inside = [&](const glm::vec3& p) {
    const glm::vec4 clip = viewProjection * glm::vec4(p, 1.0f);
    if (clip.w <= 0.0f) return false;
    return std::abs(clip.x / clip.w) <= limit.x && std::abs(clip.y / clip.w) <= limit.y;
  };
  for (const Key& k : _keys) {
    glm::vec3 origin = _basePosition + k.offset;
    origin.x = centreX + (origin.x - centreX) * fit;
    const float s = fit * std::max(0.0f, k.scale);
    for (const glm::vec3& c : _corners) {
      glm::vec3 p = origin + c * s;
      if (!inside(p)) return false;
      if (_rowHalfWidth > 0.0f) {
        // The row's ends, at the height and depth of this part.
        for (float side : {-1.0f, 1.0f}) {
          const glm::vec3 end(centreX + side * _rowHalfWidth * fit * std::max(1.0f, k.scale), p.y, p.z);
          if (!inside(end)) return false;
        }
      }
    }
  }
  return true;
}

std::vector<MessageAnimation::Key> MessageAnimation::PopAndFade(float hold) {
  // The fade grows no larger than the pop, so the view's fit costs no more size.
  return {{0.0f, 0.2f, {0, -4, 0}, 0.0f},
          {0.18f, 1.15f, {0, 0, 0}, 1.0f},
          {0.3f, 1.0f, {0, 0, 0}, 1.0f},
          {0.3f + hold, 1.0f, {0, 1, 0}, 1.0f},
          {0.6f + hold, 1.15f, {0, 4, 0}, 0.0f}};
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
