#pragma once
#include <glm/glm.hpp>

#include "engine/EngineSystem.h"

namespace engine {

class Engine;

// Scene-wide look: linear distance fog and the ambient light used when the
// scene has no Light. Exists headless too, so scene builders can always set it.
class RenderSettings : public EngineSystem {
 public:
  explicit RenderSettings(Engine&) {}

  bool fog = false;
  glm::vec3 fogColor{0.5f};
  float fogStartDistance = 0.0f;
  float fogEndDistance = 300.0f;
  glm::vec3 ambientLight{0.35f};

  // Each scene sets its own look.
  void SceneUnloading() override {
    fog = false;
    fogColor = glm::vec3(0.5f);
    fogStartDistance = 0.0f;
    fogEndDistance = 300.0f;
    ambientLight = glm::vec3(0.35f);
  }
};

}  // namespace engine
