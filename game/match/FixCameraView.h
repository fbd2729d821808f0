#pragma once
#include <functional>

#include "engine/Component.h"

namespace Pindrake {

// Gives its camera the game's vertical field of view, or a wider one while
// the window is too narrow to show what `minimumAcross` asks for (degrees side
// to side, asked every frame: the scene widens it as the ball slides out).
class FixCameraView : public engine::Component {
 public:
  static constexpr float kFieldOfView = 40.0f;  // degrees, vertical

  explicit FixCameraView(std::function<float()> minimumAcross = {}) : _minimumAcross(std::move(minimumAcross)) {}
  void Start() override { Apply(); }
  void LateUpdate() override { Apply(); }

  // The vertical field of view (degrees) for a view `aspect` wide per unit of height.
  static float FieldOfViewFor(float aspect, float minimumAcross);

 private:
  void Apply();
  std::function<float()> _minimumAcross;
};

}  // namespace Pindrake
