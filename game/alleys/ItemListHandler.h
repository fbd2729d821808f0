#pragma once
#include <string>

#include "engine/Component.h"

namespace Pindrake {

// The tiles of a carousel (its children with the first child's tag): every
// renderer and collider switched on when it starts, and each tile's picture
// (`textureFolder` + its ItemName) held only while the row is shown, so a
// game scene keeps 82 pictures out of memory until its pause page asks.
class ItemListHandler : public engine::Component {
 public:
  explicit ItemListHandler(std::string folder = {}) : textureFolder(std::move(folder)) {}
  std::string textureFolder;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Pindrake
