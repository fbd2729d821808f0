#pragma once
#include <initializer_list>

#include "engine/ui/Button.h"
#include "game/menus/ZorPageType.h"

namespace Pindrake {

class MenuMain;

enum class SecondaryItems { Settings = 1, Info = 2, Goals = 3 };

// A row of icon buttons leading to the settings, goals and information pages, centred
// on the container's origin. The page places the container.
class SecondaryMenuItems : public engine::ui::Node {
 public:
  SecondaryMenuItems(MenuMain& root, ZorPageType parentPage, std::initializer_list<SecondaryItems> args);

  ZorPageType parentPage;
  engine::ui::Button* settings = nullptr;
  engine::ui::Button* info = nullptr;
  engine::ui::Button* goals = nullptr;
};

}  // namespace Pindrake
