#pragma once
#include <array>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Pindrake {

// The physical lane shared by the game and practice scenes: floor, gutters,
// side walls, back panel, pit with the pin-deck trigger, ten pins with their
// bodies, the ball, the lights and both cameras.
struct LaneObjects {
  engine::GameObject* alley = nullptr;  // root, tagged "Alley"
  engine::GameObject* floor = nullptr;
  std::array<engine::GameObject*, 10> pins{};  // pin 1 first
  engine::GameObject* pinCollection = nullptr;
  engine::GameObject* ball = nullptr;
  engine::GameObject* bowlerCamera = nullptr;  // tagged "SecondaryCamera"
  engine::GameObject* pinCamera = nullptr;
  engine::GameObject* pinSoundTrigger = nullptr;
};

LaneObjects BuildLane(engine::Engine& engine);

}  // namespace Pindrake
