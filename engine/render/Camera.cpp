/*
 * Converts between world space and target pixels, and picks the camera to treat as the main one.
 * The pixel rectangle gives the aspect, the aspect gives the projection, and projection and view
 * matrix together serve the conversions both ways, so an overridden matrix takes effect in all of
 * them. Drawing itself is left to the Renderer system.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"

namespace engine {

Camera* Camera::Main(const Engine& engine) {
  Camera* first = nullptr;
  for (auto* c : engine.FindObjectsOfType<Camera>()) {
    if (!c->enabled()) continue;
    if (c->gameObject().CompareTag("MainCamera")) return c;
    // Kept as the fallback while the search for a tagged camera goes on; null comes back only when
    // no camera is enabled.
    if (!first) first = c;
  }
  return first;
}

glm::vec4 Camera::pixelRect() const {
  float w, h;
  if (targetTexture) {
    w = float(targetTexture->width());
    h = float(targetTexture->height());
  } else {
    w = float(engine().screen.width);
    h = float(engine().screen.height);
  }
  // The edges are clamped, not the size: x = -0.25 with width 1 spans 0 to 0.75, which is 300
  // pixels of a 400 pixel target. A rectangle wholly outside shrinks to size 0.
  const float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
  const float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
  return {x0 * w, y0 * h, std::max(x1 - x0, 0.0f) * w, std::max(y1 - y0, 0.0f) * h};
}

int Camera::pixelWidth() const { return int(pixelRect().z + 0.5f); }
int Camera::pixelHeight() const { return int(pixelRect().w + 0.5f); }

float Camera::aspect() const {
  if (_aspect) return *_aspect;
  const glm::vec4 r = pixelRect();
  // An empty rectangle has no ratio; 1 avoids the division by zero.
  return r.w > 0.0f ? r.z / r.w : 1.0f;
}

glm::mat4 Camera::projectionMatrix() const {
  if (_projection) return *_projection;
  // The clamps keep the tangent of the half angle and the aspect away from values that break the
  // matrix. Clip z runs from -1 to 1, which ScreenPointToRay counts on.
  return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)), std::max(aspect(), 1e-4f),
                               nearClipPlane, farClipPlane);
}

glm::mat4 Camera::worldToCameraMatrix() const {
  if (_worldToCamera) return *_worldToCamera;
  // The inverse of the object's rotation and position; scale does not apply.
  const glm::mat4 rotation = glm::mat4_cast(glm::conjugate(gameObject().rotation()));
  // Moves the camera to the origin first, then turns; the conjugate of a unit quaternion is its
  // inverse.
  return rotation * glm::translate(glm::mat4(1.0f), -gameObject().position());
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec4 view = worldToCameraMatrix() * glm::vec4(world, 1.0f);
  const glm::vec4 clip = projectionMatrix() * view;
  // A point in the camera's own plane has w = 0, so a tiny value stands in for the division.
  // Points behind the camera still get pixel positions; the negative z returned tells them apart.
  const float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
  const glm::vec2 ndc = glm::vec2(clip) / w;
  const glm::vec4 r = pixelRect();
  return {r.x + (ndc.x * 0.5f + 0.5f) * r.z, r.y + (ndc.y * 0.5f + 0.5f) * r.w, view.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  const Ray ray = ScreenPointToRay(glm::vec2(screen));
  // Walk along the ray until the point is `screen.z` in front of the camera.
  const glm::mat4 view = worldToCameraMatrix();
  // With the ray starting at depth 0.3 and gaining 0.97 per unit, a wanted depth of 10 is (10 -
  // 0.3) / 0.97 = 10 units along it.
  const float originDepth = (view * glm::vec4(ray.origin, 1.0f)).z;
  const float perUnit = (view * glm::vec4(ray.direction, 0.0f)).z;
  // A ray that gains no depth never reaches the wanted one.
  if (std::abs(perUnit) < 1e-9f) return ray.origin;
  return ray.GetPoint((screen.z - originDepth) / perUnit);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  const glm::vec4 r = pixelRect();
  // Undoes the mapping of WorldToScreenPoint: pixel 300 in a rectangle at x 100, 400 wide, gives
  // 0, the centre. An empty rectangle also gives the centre.
  const glm::vec2 ndc(r.z > 0 ? (screen.x - r.x) / r.z * 2.0f - 1.0f : 0.0f,
                      r.w > 0 ? (screen.y - r.y) / r.w * 2.0f - 1.0f : 0.0f);
  const glm::mat4 inv = glm::inverse(projectionMatrix() * worldToCameraMatrix());
  glm::vec4 nearPoint = inv * glm::vec4(ndc, -1.0f, 1.0f);
  glm::vec4 farPoint = inv * glm::vec4(ndc, 1.0f, 1.0f);
  // The inverse projection leaves w other than 1, so both points need the divide before they can
  // be subtracted.
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

void Camera::Render() {
  if (auto* renderer = engine().FindSystem<Renderer>()) renderer->RenderCamera(*this);
}

int Camera::AddPreRenderHook(std::function<void(Camera&)> hook) {
  _hooks.emplace_back(_nextHook, std::move(hook));
  return _nextHook++;
}

void Camera::RemovePreRenderHook(int handle) {
  std::erase_if(_hooks, [handle](auto& h) { return h.first == handle; });
}

void Camera::RunPreRenderHooks() {
  auto hooks = _hooks;  // a hook may change the list
  // A hook removed by an earlier one still runs this time, and one just added waits for the next
  // run.
  for (auto& h : hooks) h.second(*this);
}

}  // namespace engine
