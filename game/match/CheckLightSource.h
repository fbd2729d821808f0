#pragma once
#include <functional>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace Pindrake {

// Makes sure the alley light exists: a scene loaded on its own still gets one
// from the template.
class CheckLightSource : public engine::Component {
 public:
  static constexpr const char* kLightName = "AlleyLight";
  using ObjectTemplate = std::function<engine::GameObject*(engine::Engine&)>;

  explicit CheckLightSource(ObjectTemplate lightTemplate = {}) : _lightTemplate(std::move(lightTemplate)) {}
  void Awake() override;

 private:
  ObjectTemplate _lightTemplate;
};

}  // namespace Pindrake
