#pragma once
#include <array>
#include <functional>

#include "game/throw/ThrowRig.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Pindrake {

// The physical lane shared by the game and practice scenes: lane, gutters,
// side walls, pit and back panel with the pin-deck trigger, the scenery the
// alley themes dress, ten pins, the ball with its throw components, the light
// and both cameras.
struct LaneObjects {
  engine::GameObject* alley = nullptr;  // root, tagged "Alley"
  engine::GameObject* floor = nullptr;
  std::array<engine::GameObject*, 10> pins{};  // pin 1 first
  engine::GameObject* pinCollection = nullptr;
  engine::GameObject* ball = nullptr;
  engine::GameObject* bowlerCamera = nullptr;  // tagged "SecondaryCamera"
  engine::GameObject* pinCamera = nullptr;
  engine::GameObject* pinSoundTrigger = nullptr;
  ThrowRig rig;
};

// What a scene puts on the lane's ball and pin collection; the game scene's
// controllers when left empty.
struct LaneOptions {
  std::function<void(engine::GameObject& ball)> addBallController;
  std::function<void(engine::GameObject& pinCollection)> addPinManager;
};

LaneObjects BuildLane(engine::Engine& engine, const LaneOptions& options = {});

}  // namespace Pindrake
