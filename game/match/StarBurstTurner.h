#pragma once
#include "engine/Component.h"

namespace Pindrake {

// Spins a decoration about its own z axis.
class StarBurstTurner : public engine::Component {
 public:
  static constexpr float kDegreesPerSecond = 50.0f;
  void Update() override;
};

}  // namespace Pindrake
