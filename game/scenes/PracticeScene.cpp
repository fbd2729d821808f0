/*
 * Assembles the scene by handing two callbacks to the lane builder, which decide the controllers
 * on the ball and the pin rack, and then adds the game state, the tagged game controller and the
 * menu root.
 */
#include "game/scenes/PracticeScene.h"

#include "engine/Engine.h"
#include "game/common/Tags.h"
#include "game/match/GameState.h"
#include "game/scenes/LaneBuilder.h"
#include "game/scenes/MenuRootTemplate.h"
#include "game/throw/PracticeBowlingBallController.h"
#include "game/throw/PracticeGameController.h"
#include "game/throw/PractisePinManager.h"

namespace Pindrake {

LaneObjects BuildPracticeObjects(engine::Engine& e) {
  LaneOptions options;
  // The lambdas capture nothing, so they stay valid however long the options are kept.
  options.addBallController = [](engine::GameObject& ball) { ball.AddComponent<PracticeBowlingBallController>(); };
  options.addPinManager = [](engine::GameObject& rack) { rack.AddComponent<PractisePinManager>(); };
  LaneObjects lane = BuildLane(e, options);

  e.CreateObject("GameState")->AddComponent<GameState>();
  auto* controller = e.CreateObject("GameController");
  controller->SetTag(Tags::gameController);
  controller->AddComponent<PracticeGameController>();
  CreateMenuRoot(e, ZorPageType::InGameHelp);
  return lane;
}

// Drops the lane's parts for callers that need only the scene.
void BuildPracticeScene(engine::Engine& e) { BuildPracticeObjects(e); }

}  // namespace Pindrake
