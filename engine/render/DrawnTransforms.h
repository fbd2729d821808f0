#pragma once
// Where the renderer draws each object: its true world transform, or, under
// a moving rigid body, the pose between the body's last two physics states
// that matches how far the frame is into the next step.
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Engine;
class GameObject;

class DrawnTransforms {
 public:
  // Before drawing a camera's view: the bodies as they are this frame.
  void Gather(const Engine& engine);
  glm::mat4 ModelMatrix(const GameObject& object) const;
  glm::vec3 DrawnPoint(const GameObject& object, const glm::vec3& worldPoint) const;

 private:
  // The correction of the nearest body at or above the object, if it has one.
  const glm::mat4* CorrectionFor(const GameObject& object) const;

  std::vector<DrawnCorrection> _corrections;
};

}  // namespace engine
