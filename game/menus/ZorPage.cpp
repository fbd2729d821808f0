/*
 * Gives pages their default back action and engine access, both through the menu root.
 */
#include "game/menus/ZorPage.h"

#include "game/menus/MenuMain.h"

namespace Pindrake {

void ZorPage::BackKeyPressed() { _root.GoBack(); }

engine::Engine& ZorPage::engine() const { return _root.engine(); }

}  // namespace Pindrake
