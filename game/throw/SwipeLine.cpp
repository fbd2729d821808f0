/*
 * Draws a swipe as a thin strip in the world, at a fixed depth in front of the camera. StartPoint
 * only stores the first end; EndPoint sets the other and rebuilds the mesh, so it can be called
 * repeatedly as the finger moves. The strip is turned to the camera at the time of the rebuild and
 * does not follow later camera moves.
 */
#include "game/throw/SwipeLine.h"

#include <glm/geometric.hpp>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace Pindrake {

void SwipeLine::Awake() {
  _mesh = std::make_shared<engine::Mesh>();
  _mesh->name = "SwipeLine";
  _renderer = gameObject().GetComponent<engine::MeshRenderer>();
  // A renderer already on the object keeps its material and only gets the new mesh.
  if (!_renderer)
    _renderer = gameObject().AddComponent<engine::MeshRenderer>(
        _mesh, std::make_shared<engine::Material>(engine::Shader::Unlit()));
  else
    _renderer->mesh = _mesh;
  Redraw();
}

engine::Camera* SwipeLine::camera() const {
  return _currentCamera ? _currentCamera : engine::Camera::Main(engine());
}

void SwipeLine::StartPoint(glm::vec2 startPoint) {
  if (const auto* cam = camera()) _startPoint = cam->ScreenToWorldPoint({startPoint, kDepth});
}

void SwipeLine::EndPoint(glm::vec2 endPoint, float angle) {
  const auto* cam = camera();
  if (!cam) return;
  _endPoint = cam->ScreenToWorldPoint({endPoint, kDepth});
  // The limits are exclusive: 4.9 degrees snaps to the start's x, 5 does not.
  if (angle > -kStraightAngle && angle < kStraightAngle) _endPoint.x = _startPoint.x;
  _positionCount = 2;
  Redraw();
}

void SwipeLine::ResetSwipeLine() {
  _positionCount = 0;
  Redraw();
}

void SwipeLine::Redraw() {
  if (!_mesh) return;
  _mesh->Clear();
  if (_positionCount == 2) {
    // A flat strip between the two points, facing the camera.
    const auto* cam = camera();
    const glm::vec3 view = cam ? cam->gameObject().forward() : glm::vec3(0, 0, 1);
    glm::vec3 side = glm::cross(_endPoint - _startPoint, view);
    // The cross product vanishes when both ends coincide or the line runs along the view, and
    // normalizing it would then give NaN.
    if (glm::length(side) < 1e-6f) side = glm::vec3(1, 0, 0);
    side = glm::normalize(side) * (kLineWidth * 0.5f);
    // The ends are world points, but mesh vertices are relative to this object.
    auto local = [this](const glm::vec3& world) { return gameObject().InverseTransformPoint(world); };
    _mesh->positions = {local(_startPoint - side), local(_startPoint + side), local(_endPoint + side),
                        local(_endPoint - side)};
    _mesh->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    _mesh->indices = {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2};  // both faces
  }
  _mesh->MarkChanged();
  if (_renderer) _renderer->SetEnabled(_positionCount == 2);
}

}  // namespace Pindrake
