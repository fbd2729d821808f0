#pragma once
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/input/Input.h"
#include "game/throw/PadSwipe.h"

namespace engine {
class GameObject;
}

namespace Pindrake {

class SwipeLine;
class ThrowableBall;
class BowlingBallSplineController;
class BaseBallDragging;

// Turns one finger's swipe up the screen into a throw: records its points,
// decides whether it rises far enough, measures its bend and launches the ball
// on the path of that class.
class BaseSwipeControl : public engine::Component {
 public:
  using ObjectTemplate = std::function<engine::GameObject*(engine::Engine&)>;
  static constexpr float _percentScreenHeightForMinThrow = 0.15f;

  explicit BaseSwipeControl(ObjectTemplate swipeLineTemplate = {});

  void Awake() override;
  void Start() override;
  void Update() override;

  void CheckKeyInput();
  void CheckTouchInput();
  // The right stick's stroke, read as a finger's.
  void CheckPadInput();
  void TouchBegin(const engine::Touch& touch);
  void TouchMove(const engine::Touch& touch);
  void TouchEnd(const engine::Touch& touch);
  // The stroke stops without a throw.
  void TouchCancel();
  void SetupStartTouchPosition(glm::vec2 touchPosition);

  float GetSwipeHeight() const;
  bool IsThrowingDownLane() const { return GetSwipeHeight() >= 0.0f; }
  bool IsThrowAllowed() const;

  void SetupSwipeCurvature();
  float TotalDistanceOfPoints() const;
  float FindCurveDepth() const;
  float FindDistanceFromSwipeLine(glm::vec2 point) const;

  // First and last point of the current swipe; zero before any swipe.
  glm::vec2 startTouchPosition() const;
  glm::vec2 endTouchPosition() const;
  float minThrowDistance() const { return _minThrowDistance; }
  SwipeLine* swipeLine() const { return _swipeLine; }

  std::vector<glm::vec2> touchPoints;

 private:
  // True when this swipe rises far enough up the screen to be a throw.
  bool RisesFarEnough(float height) const { return height > _minThrowDistance && height >= 0.0f; }
  void Launch();
  float CurrentThrowAngle() const;

  ObjectTemplate _swipeLineTemplate;
  SwipeLine* _swipeLine = nullptr;
  ThrowableBall* _ballController = nullptr;
  BowlingBallSplineController* _bowlingBallSplineController = nullptr;
  BaseBallDragging* _baseBallDragging = nullptr;
  float _minThrowDistance = 0.0f;
  // A began touch has been seen and its end not yet: moves and ends of touches
  // whose start this component never saw are ignored.
  bool _swipeInProgress = false;
  PadSwipe _padSwipe;
};

}  // namespace Pindrake
