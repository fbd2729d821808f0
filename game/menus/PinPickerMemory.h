#pragma once
#include "engine/Component.h"

namespace Pindrake {

// What the practice pin picker must find again when its page comes back
// after a pause: whether the player had shrunk it to the edge. Which pins are
// off the rack the pins themselves keep. Kept on the menu root's object, so
// it lasts as long as the scene.
class PinPickerMemory : public engine::Component {
 public:
  bool minimised = false;
};

}  // namespace Pindrake
