/*
 * Supplies what a camera needs from a drawable object: its layer, a bounding sphere, a private
 * material on request and callbacks to run before drawing. Hooks are held by shared pointer and
 * run from a snapshot, so a hook may change the list while it runs.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <array>

#include "engine/GameObject.h"

namespace engine {

Material& MeshRenderer::UniqueMaterial() {
  if (!sharedMaterial) sharedMaterial = std::make_shared<Material>();
  if (!_ownsMaterial) {
    sharedMaterial = sharedMaterial->Clone();
    _ownsMaterial = true;
  }
  return *sharedMaterial;
}

int MeshRenderer::layer() const { return gameObject().layer; }

std::pair<glm::vec3, float> MeshRenderer::WorldBoundingSphere() const {
  if (!mesh) return {gameObject().position(), 0.0f};
  const Bounds& b = mesh->bounds();
  const glm::vec3 scale = glm::abs(gameObject().lossyScale());
  const float maxScale = std::max({scale.x, scale.y, scale.z});
  // Half the box diagonal times the largest scale covers the mesh in any rotation: a 2 x 2 x 2 box
  // scaled (1, 3, 1) gets about 1.73 * 3 = 5.2.
  return {gameObject().TransformPoint(b.center()), glm::length(b.size()) * 0.5f * maxScale};
}

int MeshRenderer::AddWillRenderHook(std::function<void(Camera&)> hook) {
  _hooks.emplace_back(_nextHook, std::make_shared<const std::function<void(Camera&)>>(std::move(hook)));
  // Handles start at 1, which leaves 0 free to mean "no hook", as MirrorReflection uses it.
  return _nextHook++;
}

void MeshRenderer::RemoveWillRenderHook(int handle) {
  std::erase_if(_hooks, [handle](auto& h) { return h.first == handle; });
}

void MeshRenderer::RunWillRenderHooks(Camera& camera) {
  // Held for the call: a hook may add or remove hooks. A renderer has one or two.
  constexpr size_t kHeld = 4;
  if (_hooks.size() > kHeld) {
    auto hooks = _hooks;
    for (auto& h : hooks) (*h.second)(camera);
    return;
  }
  // Up to four hooks are held on the stack without allocating. One added during the run waits for
  // the next call; one removed still runs this time.
  std::array<std::shared_ptr<const std::function<void(Camera&)>>, kHeld> held;
  const size_t count = _hooks.size();
  for (size_t i = 0; i < count; ++i) held[i] = _hooks[i].second;
  for (size_t i = 0; i < count; ++i) (*held[i])(camera);
}

}  // namespace engine
