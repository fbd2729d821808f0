#pragma once
#include "engine/Component.h"

namespace Pindrake {

// Gives its camera the game's vertical field of view when it starts.
class FixCameraView : public engine::Component {
 public:
  static constexpr float kFieldOfView = 40.0f;  // degrees, vertical
  void Start() override;
};

}  // namespace Pindrake
