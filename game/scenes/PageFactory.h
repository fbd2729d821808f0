#pragma once
#include <memory>

#include "game/menus/ZorPageType.h"

namespace Pindrake {

class MenuMain;
class ZorPage;

// An empty page of the class that shows `type` (None gives none). The menu
// root is handed this when a scene builds it: the pages come from every
// subsystem, the page framework knows none of them.
std::unique_ptr<ZorPage> BuildPage(MenuMain& root, ZorPageType type);

}  // namespace Pindrake
