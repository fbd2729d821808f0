#pragma once
#include <string>

#include "engine/Component.h"

namespace Pindrake {

// Names a carousel tile after the texture it shows: "ball07", "level_03".
class ItemID : public engine::Component {
 public:
  explicit ItemID(std::string name = {}) : ItemName(std::move(name)) {}
  std::string ItemName;

  // The first run of decimal digits in the name, -1 without one.
  static int NumberIn(const std::string& name);
};

}  // namespace Pindrake
