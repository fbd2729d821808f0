#pragma once

namespace engine { class Engine; }

namespace Pindrake {

// Registers every scene of the game with the engine by name.
void RegisterGameScenes(engine::Engine& engine);

}  // namespace Pindrake
