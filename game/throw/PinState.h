#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "engine/Component.h"

namespace Pindrake {

// One pin's knockdown state. A pin that touches a side wall or the back panel
// is flagged and counts as down at the next scan, however it came to rest.
class PinState : public engine::Component {
 public:
  glm::vec3 initialPosition{0.0f};
  glm::vec3 velocity{0.0f};
  glm::vec3 angularVelocity{0.0f};
  bool isEnabled = true;

  const std::string& statusReport() const { return _statusReport; }
  void SetStatusReport(std::string text) { _statusReport = std::move(text); }

  static constexpr float kMaxAngularVelocity = 24.0f;

  void Awake() override;
  void Start() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnPauseGame();
  void OnResumeGame();

 private:
  std::string _statusReport;
};

}  // namespace Pindrake
