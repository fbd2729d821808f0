/*
 * Runs the game's engine set-up first, then gives the engine one build function for each scene
 * name; code that opens a scene must use these names, "main" alone starting in lower case.
 */
#include "game/scenes/GameScenes.h"

#include "engine/Engine.h"
#include "game/GameSetup.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/PracticeScene.h"
#include "game/scenes/ResultScenes.h"

namespace Pindrake {

void RegisterGameScenes(engine::Engine& engine) {
  SetUpEngineForGame(engine);
  engine.RegisterScene("main", BuildMainScene);
  engine.RegisterScene("Practice", BuildPracticeScene);
  engine.RegisterScene("GameOver", BuildGameOverScene);
  engine.RegisterScene("PassGameOver", BuildPassGameOverScene);
  engine.RegisterScene("MainMenu", BuildMainMenuScene);
}

}  // namespace Pindrake
