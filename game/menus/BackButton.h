#pragma once
#include "engine/ui/Button.h"

namespace Pindrake {

class MenuMain;

// The back button in the top right corner: the back sound, then the page
// popped off the back stack. Pages may add further release handlers.
class BackButton : public engine::ui::Node {
 public:
  explicit BackButton(MenuMain& root);
  engine::ui::Button& Button() const { return *back; }

  engine::ui::Button* back = nullptr;
};

}  // namespace Pindrake
