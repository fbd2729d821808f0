#pragma once

namespace engine { class Engine; }

namespace Pindrake {

// Registers every scene of the game with the engine by name, and sets the
// engine to the game's world scale.
void RegisterGameScenes(engine::Engine& engine);

}  // namespace Pindrake
