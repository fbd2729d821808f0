#pragma once
#include "engine/Component.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Pindrake {

// Sits on the pin-end camera and switches between it and the bowler's camera
// by the ball's place on the lane: once per throw to the pins as the ball
// nears them, back to the bowler when the ball is at the foul line again.
class CameraController : public engine::Component {
 public:
  static constexpr float kBackAtStartZ = -50.0f;  // above this the ball is back at the foul line
  static constexpr float kNearPinsZ = -570.0f;    // at or below this the pin-end view takes over

  void Awake() override;
  void Start() override;
  void Update() override;

  bool cameraTransformed() const { return _cameraTransformed; }

 private:
  void FindObjects();
  engine::Camera* startCamera() const;

  engine::GameObject* _startCamera = nullptr;
  bool _cameraTransformed = false;
  engine::GameObject* _bowlingBall = nullptr;
};

}  // namespace Pindrake
