#include "game/scenes/GameScenes.h"

#include "engine/Engine.h"
#include "game/scenes/MainScene.h"

namespace Pindrake {

void RegisterGameScenes(engine::Engine& engine) {
  engine.RegisterScene("main", BuildMainScene);
  // The result pages fill these; until then they are empty scenes that load.
  engine.RegisterScene("GameOver", [](engine::Engine&) {});
  engine.RegisterScene("PassGameOver", [](engine::Engine&) {});
}

}  // namespace Pindrake
