#pragma once
#include <memory>

#include "game/menus/ZorPageType.h"

namespace Pindrake {

class MenuMain;
class ZorPage;

// An empty page of the class that shows `type` (None gives none).
std::unique_ptr<ZorPage> BuildPage(MenuMain& root, ZorPageType type);

}  // namespace Pindrake
