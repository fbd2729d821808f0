#include "game/scenes/GameScenes.h"

#include "engine/Engine.h"

namespace Pindrake {

void RegisterGameScenes(engine::Engine& /*engine*/) {}

}  // namespace Pindrake
