#pragma once
#include <array>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "game/throw/ThrowClasses.h"

namespace engine {
class Camera;
class GameObject;
class Rigidbody;
}  // namespace engine

namespace Pindrake {

class SwipeDirectionLine;
class SplineController;
class ThrowableBall;
class AimDriver;

// Classifies a throw, lays the six path nodes out for its class and the aim
// angle, launches the ball along them, spins it meanwhile and gives it the exit
// impulse when the path ends.
class BowlingBallSplineController : public engine::Component {
 public:
  static constexpr float _straightCurveThreshold = 1.25f;
  static constexpr float _lowCurveThreshold = 1.35f;
  static constexpr float _midCurveThreshold = 2.7f;
  static constexpr float _wideAngleVariance = 0.0f;
  static constexpr float _midAngleVariance = 0.3f;
  static constexpr float _lowAngleVariance = 0.6f;
  // An impulse, not a velocity: kg x units/s, given along the path's end as the
  // ball leaves it (the speed it makes is ThrowSceneValues::kReleaseSpeed).
  static constexpr float _exitVelocity = -3000.0f;
  static constexpr float _wideAngleThreshold = 15.0f;
  static constexpr float _midAngleThreshold = 10.0f;
  static constexpr float _lowAngleThreshold = 5.0f;
  // Degrees: the last node's turn, the angle at which each hook meets the pins.
  static constexpr float _wideExitAngle = 16.0f;
  static constexpr float _midExitAngle = 4.0f;
  static constexpr float _lowExitAngle = 2.0f;
  // The ball's visible spin on its path, in degrees per physics step: the
  // starting turn, what each step adds, and the most it reaches.
  static constexpr float _wideRotationSpeed = 2.0f, _midRotationSpeed = 2.0f, _lowRotationSpeed = 2.0f,
                         _straightRotationSpeed = 2.0f;
  static constexpr float _wideRotationIncrement = 1.0f, _midRotationIncrement = 1.0f, _lowRotationIncrement = 1.0f,
                         _straightRotationIncrement = 1.0f;
  static constexpr float _wideSpeedLimit = 22.5f, _midSpeedLimit = 22.5f, _lowSpeedLimit = 22.5f,
                         _straightSpeedLimit = 22.5f;
  static constexpr float _wideForwardRotationRatio = 0.8f, _wideSpinRotationRatio = 1.0f;
  static constexpr float _midForwardRotationRatio = 0.8f, _midSpinRotationRatio = 0.9f;
  static constexpr float _lowForwardRotationRatio = 0.6f, _lowSpinRotationRatio = 0.8f;
  // The spin runs at this share of the class constants.
  static constexpr float _rotationScale = 0.3f;
  static constexpr int kNodeCount = 6;
  // Spacing of the straight path's nodes along the aim.
  static constexpr float kStraightNodeSpacing = 120.0f;

  // Six node positions local to the spline root, and the turn of the last
  // node about the world up axis (its forward axis is a curve's exit direction).
  struct PathLayout {
    std::array<glm::vec3, kNodeCount> nodes{};
    float exitRotation = 0.0f;
    SwipeDirection direction = SwipeDirection::Straight;
    CurveWidth width = CurveWidth::None;
  };

  static CurveWidth CalculateThrowWidth(float throwAngle);
  // The factor that scales a curve's sideways offsets for the aim angle.
  static float CurveFactor(SwipeDirection direction, CurveWidth width, float throwAngle);
  // `ball` and `start` are the local positions of the ball and the start
  // marker; `throwVector` the aim line's world up axis. `hookCarry` is how
  // much further (units, at the path's end) a curve bends back on the lane
  // this ball finds than on an average one; the extra grows along the path
  // and turns the exit with it.
  static PathLayout LayOutPath(SwipeDirection direction, float throwAngle, const glm::vec3& ball,
                               const glm::vec3& start, const glm::vec3& throwVector, float hookCarry = 0.0f);
  // round(value * 100) / 100 with halves going to the even neighbour.
  static float RoundToHundredths(float value);

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerExit(engine::Collider& other) override;

  void SetupCurve(float sinuosity, float curveDepth);
  void SetCurveWidthBySinuosity(float sinuosity);
  void ResetSpline(float throwAngle);
  void ThrowBowlingBall();
  void ThrowAngle(float throwAngle);
  void SetRotationValues();
  void ApplyRotation();
  void EndingPath(const glm::vec3& endingPath) { _endingPath = -endingPath; }
  void EndingDirection(const glm::vec3& endDirection) { _direction = -endDirection; }
  void SplineExitVelocity();
  void ResetSplineRootRotation();

  SwipeDirection swipeDirection() const { return _swipeDirection; }
  void SetSwipeDirection(SwipeDirection direction) { _swipeDirection = direction; }
  CurveWidth curveWidth() const { return _curveWidth; }
  void SetCurveWidth(CurveWidth width) { _curveWidth = width; }
  bool exitVelocityApplied() const { return _applyExitVelocity; }
  float rotationSpeed() const { return _rotationSpeed; }

  SwipeDirectionLine* swipeDirectionLine = nullptr;
  engine::Camera* alleyCamera = nullptr;  // the main camera when unset

 private:
  void LayOutNodes(float throwAngle);

  SwipeDirection _swipeDirection = SwipeDirection::Straight;
  CurveWidth _curveWidth = CurveWidth::None;
  float _rotationSpeed = 0.0f;
  float _rotationIncrement = 0.0f;
  float _rotationSpeedLimit = 0.0f;
  float _forwardRotationRatio = 0.0f;
  float _spinRotationRatio = 0.0f;
  bool _applyExitVelocity = false;
  glm::vec3 _direction{0.0f};
  glm::vec3 _endingPath{0.0f};
  ThrowableBall* _ballController = nullptr;
  SplineController* _splineController = nullptr;
  engine::Rigidbody* _body = nullptr;
  engine::GameObject* _splineRootTransform = nullptr;
  glm::quat _initialRootRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Pindrake
