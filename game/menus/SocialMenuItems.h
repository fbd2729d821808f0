#pragma once
#include "engine/ui/Button.h"

namespace Pindrake {

class MenuMain;

// Three icon buttons to the game's social pages and its mailing list, centred
// on the container's origin. The addresses come from the links asset, each
// under its button's name.
class SocialMenuItems : public engine::ui::Node {
 public:
  explicit SocialMenuItems(MenuMain& root);

  engine::ui::Button* twitter = nullptr;
  engine::ui::Button* facebook = nullptr;
  engine::ui::Button* email = nullptr;

  static constexpr float kSpacing = 1.35f;  // button widths between neighbours
};

}  // namespace Pindrake
