#pragma once
#include <array>
#include <functional>

namespace engine {
class Engine;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace Pindrake {

class BaseBallDragging;
class BaseSwipeControl;
class BowlingBallSplineController;
class SplineController;
class SplineInterpolator;
class SwipeDirectionLine;
class SwipeLine;

// The objects a throw needs, as BuildThrowRig makes them.
struct ThrowRig {
  engine::GameObject* frame = nullptr;  // faces down the lane; the ball, marker and spline root are its children
  engine::GameObject* splineRoot = nullptr;
  std::array<engine::GameObject*, 6> nodes{};
  engine::GameObject* startMarker = nullptr;
  engine::GameObject* ball = nullptr;
  engine::Rigidbody* body = nullptr;
  SplineInterpolator* interpolator = nullptr;
  SplineController* follower = nullptr;
  BowlingBallSplineController* path = nullptr;
  BaseBallDragging* drag = nullptr;
  BaseSwipeControl* swipe = nullptr;
  SwipeDirectionLine* aimLine = nullptr;
  SwipeLine* trace = nullptr;
};

// Builds the ball resting on the floor (y = 0) on the lane's centre line at
// world z = `startZ`, with its throw components and aim line, the start marker
// and the spline root with its six nodes. They hang under one frame turned to
// face down the lane (towards -z), so the nodes' local +z runs down the lane
// and node 0 lies under the ball. `addBallController` runs on the ball object
// first, so the throw components find the ball controller it adds.
ThrowRig BuildThrowRig(engine::Engine& engine, float startZ,
                       const std::function<void(engine::GameObject& ball)>& addBallController = {});

}  // namespace Pindrake
