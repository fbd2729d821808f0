#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

namespace engine {
class Camera;
class Engine;
class GameObject;
}  // namespace engine

namespace Pindrake {

class SwipeDirectionLine;
class ThrowableBall;

// The aim controls of the ball before a throw: a tap on the lane floor or the
// space key switches aim mode, the arrow keys and a sideways finger turn the
// aim, and the ball (with the aim line, its child) turns towards the aim angle.
class AimDriver {
 public:
  static constexpr float kTurnRate = 10.0f;  // share of the remaining turn per second
  // Closer than this (radians) the ball counts as turned and is left alone.
  static constexpr float kSettledAngle = 1e-5f;

  // One frame. Input is ignored while the game is paused or its controls are
  // off; the ball still settles towards the angle.
  static void Update(engine::GameObject& ball, SwipeDirectionLine& line, const ThrowableBall* ballController,
                     engine::Camera* camera);

  // Whether the first thing under the screen point is the lane floor.
  static bool HitsAlleyFloor(engine::Engine& engine, const engine::Camera& camera, glm::vec2 screenPoint);
  // The rotation with the yaw `throwAngle` and the pitch and roll of `rotation`.
  static glm::quat AimRotation(const glm::quat& rotation, float throwAngle);
  // The angle in radians that turns `a` into `b`, precise for small angles.
  static float AngleBetween(const glm::quat& a, const glm::quat& b);
};

}  // namespace Pindrake
