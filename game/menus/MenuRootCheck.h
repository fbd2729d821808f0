#pragma once
#include <functional>

#include "engine/Component.h"

namespace engine { class GameObject; }

namespace Pindrake {

// Makes sure the game scene has a menu root: creates one from the template
// when the scene has none.
class MenuRootCheck : public engine::Component {
 public:
  using Template = std::function<engine::GameObject*(engine::Engine&)>;
  explicit MenuRootCheck(Template menuRootTemplate) : menuRoot(std::move(menuRootTemplate)) {}
  void Awake() override;

  Template menuRoot;
};

}  // namespace Pindrake
