#pragma once

#include "game/scenes/LaneBuilder.h"

namespace engine { class Engine; }

namespace Pindrake {

// Everything of the practice scene; the lane's parts come back.
LaneObjects BuildPracticeObjects(engine::Engine& engine);

// The scene "Practice": the game's lane with the practice controllers, no
// scoreboards, and a menu root that opens on the in-game help and then the
// practice page with its pin picker.
void BuildPracticeScene(engine::Engine& engine);

}  // namespace Pindrake
