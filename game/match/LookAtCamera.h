#pragma once
#include "engine/Component.h"

namespace Pindrake {

// Turns its object, when it starts, to the bowler's camera's rotation, so
// boards and messages face the player.
class LookAtCamera : public engine::Component {
 public:
  void Start() override;
};

}  // namespace Pindrake
