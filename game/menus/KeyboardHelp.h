#pragma once
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Node.h"
#include "engine/ui/Sprite.h"

namespace Pindrake {

class MenuMain;

// The keys of the desktop game, or a game controller's buttons and sticks: a
// title over one line per control group, on a panel of their own centred on
// the node and at most `maxWidth` points wide.
class KeyboardHelp : public engine::ui::Node {
 public:
  enum class Controls { Keyboard, Pad };
  KeyboardHelp(MenuMain& root, float maxWidth, Controls controls = Controls::Keyboard);
  // The panel's full height in points at scale 1.
  float blockHeight() const { return _height; }

  engine::ui::Sprite* background = nullptr;
  std::vector<engine::ui::Label*> lines;  // the title first

 private:
  float _height = 0.0f;
};

}  // namespace Pindrake
