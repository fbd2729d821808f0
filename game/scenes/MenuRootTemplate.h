#pragma once
#include "game/menus/ZorPageType.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Pindrake {

// A scene's menu root: the string tables (which must start first) and the
// root starting on `initialPage`, its pages made by the page factory.
// Returns the root object.
engine::GameObject* CreateMenuRoot(engine::Engine& engine, ZorPageType initialPage);
// The game scene's check that creates its root, starting on the in-game help,
// with what the in-game page needs from the match.
void AddMenuRootCheck(engine::Engine& engine);

}  // namespace Pindrake
