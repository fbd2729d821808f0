#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Pindrake {

// Hangs the menus' wallpaper ("MenuBackdrop") square in front of a camera
// (ahead of it, on its +z), `distance` away and wide enough for any window shape,
// the pattern keeping one size however far it hangs.
engine::GameObject* AddMenuBackdrop(engine::Engine& e, engine::GameObject* camera, float distance);

}  // namespace Pindrake
