#pragma once
#include <array>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Pindrake {

class GameController;

// The match objects of the game scene: state, controller, score handler,
// pin cleanup and the four scoreboards. The lane comes from BuildLane.
struct MatchObjects {
  engine::GameObject* gameState = nullptr;
  engine::GameObject* controller = nullptr;  // tagged "GameController"
  engine::GameObject* scoreBoardHandler = nullptr;
  engine::GameObject* pinCleanup = nullptr;
  std::array<engine::GameObject*, 4> boards{};
};

MatchObjects BuildMatchObjects(engine::Engine& engine);
// The whole game scene "main".
void BuildMainScene(engine::Engine& engine);

}  // namespace Pindrake
