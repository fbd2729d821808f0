#pragma once
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {

// A directional light shining along its object's forward (+z) axis. The
// renderer uses the first enabled one it finds, with its ambient colour.
class Light : public Component {
 public:
  glm::vec3 color{1.0f};
  float intensity = 1.0f;
  glm::vec3 ambientColor{0.25f};

  glm::vec3 direction() const { return gameObject().forward(); }
};

}  // namespace engine
