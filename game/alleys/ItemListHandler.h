#pragma once
#include "engine/Component.h"

namespace Pindrake {

// Switches every tile of its carousel on, renderer and collider, when it starts.
class ItemListHandler : public engine::Component {
 public:
  void Start() override;
};

}  // namespace Pindrake
