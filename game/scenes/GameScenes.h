#pragma once

namespace engine { class Engine; }

namespace Pindrake {

// Sets the engine up for the game and registers every scene of the game
// with it by name.
void RegisterGameScenes(engine::Engine& engine);

}  // namespace Pindrake
