#pragma once

namespace engine {
class Engine;
}

namespace Pindrake {

// What the engine must know before it runs any part of the game: the world's
// scale, and the operations the game's component types receive by name.
// The program, the tests and the tools call it once, before any scene.
void SetUpEngineForGame(engine::Engine& engine);

}  // namespace Pindrake
