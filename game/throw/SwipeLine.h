#pragma once
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace engine {
class Camera;
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace Pindrake {

// The swipe trace: a two-point line in the world in front of the camera.
class SwipeLine : public engine::Component {
 public:
  static constexpr float kDepth = 20.0f;      // distance in front of the camera
  static constexpr float kLineWidth = 0.15f;  // world units
  // An end this close to straight (degrees) is drawn straight up from the start.
  static constexpr float kStraightAngle = 5.0f;

  void Awake() override;

  void StartPoint(glm::vec2 startPoint);
  void EndPoint(glm::vec2 endPoint, float angle);
  void ResetSwipeLine();

  int positionCount() const { return _positionCount; }

  engine::Camera* _currentCamera = nullptr;  // the main camera when unset
  glm::vec3 _startPoint{0.0f};
  glm::vec3 _endPoint{0.0f};

 private:
  engine::Camera* camera() const;
  void Redraw();

  int _positionCount = 0;
  std::shared_ptr<engine::Mesh> _mesh;
  engine::MeshRenderer* _renderer = nullptr;
};

}  // namespace Pindrake
