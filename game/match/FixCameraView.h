#pragma once
#include "engine/Component.h"

namespace Pindrake {

// Gives its camera the game's vertical field of view, or a wider one where
// the window needs it to show `minimumAcross` degrees side to side or the scene
// needs `minimumTall` degrees top to bottom; the view follows the window's
// shape every frame.
class FixCameraView : public engine::Component {
 public:
  static constexpr float kFieldOfView = 40.0f;  // degrees, vertical

  explicit FixCameraView(float minimumAcross = 0.0f, float minimumTall = 0.0f)
      : _minimumAcross(minimumAcross), _minimumTall(minimumTall) {}
  void Start() override { Apply(); }
  void LateUpdate() override { Apply(); }

  // The vertical field of view (degrees) for a view `aspect` wide per unit of height.
  static float FieldOfViewFor(float aspect, float minimumAcross, float minimumTall = 0.0f);

 private:
  void Apply();
  float _minimumAcross, _minimumTall;
};

}  // namespace Pindrake
