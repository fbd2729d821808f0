#pragma once
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {
class Camera;
class Rigidbody;
}  // namespace engine

namespace Pindrake {

class ThrowableBall;
class SwipeDirectionLine;

struct BallProperties {
  glm::vec3 velocity{0.0f};
  glm::vec3 angularVelocity{0.0f};
  bool isKinematic = false;
};

// Slides the resting ball across the foul line under the finger. The ball is
// held kinematic on the floor until it is thrown.
class BaseBallDragging : public engine::Component {
 public:
  static constexpr float _dragClampX = 19.0f;
  static constexpr float _moveSpeed = 20.0f;  // share of the gap closed per second
  static constexpr float kPadSlideSpeed = 30.0f;  // units a second at full stick
  // A ray point higher than this over the ball ends the drag (_lockYWhenAboveBall).
  static constexpr float _lockHeight = 8.0f;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

  void SetDisableDrag(bool disable) { _disableDrag = disable; }
  bool disableDrag() const { return _disableDrag; }
  bool CanMove() const { return _canMove; }
  bool canGrabBowlingBall() const { return _canGrabBowlingBall; }

  void TouchDown(glm::vec2 touchPosition);
  void TouchMoved(glm::vec2 touchPosition);
  void TouchRelease();
  // A new ball starts free of the last one's finger: whatever the last touch
  // left (a swipe owning the finger, a grab) would otherwise hold the next
  // ball, the keys' and the computer's slides included.
  void ResetForNextBall();
  void UpdateBowlingBallPosition();
  void CheckForTouchInput();
  void OnPauseGame();
  void OnResumeGame();

  engine::Camera* _alleyCamera = nullptr;  // the main camera when unset
  bool _lockYWhenAboveBall = false;
  glm::vec3 _movePosition{0.0f};
  engine::Ray _ray;
  std::vector<engine::RaycastHit> _hits;  // kept: a drag allocates nothing

 private:
  bool BallThrown() const;
  bool AimRotating() const;
  bool AimOn() const;
  engine::Camera* camera() const;

  bool _disableDrag = false;
  bool _canMove = false;
  bool _canGrabBowlingBall = false;
  BallProperties _pausedProperties;
  ThrowableBall* _baseBowlingBallController = nullptr;
  SwipeDirectionLine* _swipeDirectionLine = nullptr;
  engine::Rigidbody* _body = nullptr;
};

}  // namespace Pindrake
