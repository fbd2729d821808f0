/*
 * Calls the menuRoot callback when no MenuMain is found and the callback is set.
 */
#include "game/menus/MenuRootCheck.h"

#include "engine/Engine.h"
#include "game/menus/MenuMain.h"

namespace Pindrake {

void MenuRootCheck::Awake() {
  if (!MenuMain::instance(engine()) && menuRoot) menuRoot(engine());
}

}  // namespace Pindrake
