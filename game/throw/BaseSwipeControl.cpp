/*
 * Turns a key press, a finger's swipe or a pad stick's stroke into a throw. Touch and pad strokes
 * share TouchBegin, TouchMove and TouchEnd, which gather positions in touchPoints; TouchEnd judges
 * the rise, has the bend measured and calls Launch. A key press carries no stroke and goes to
 * Launch directly. _swipeInProgress ties the steps together, so a move or end without a begin does
 * nothing.
 */
#include "game/throw/BaseSwipeControl.h"

#include "engine/Engine.h"
#include "engine/ui/UISystem.h"
#include "game/match/GameState.h"
#include "game/throw/BaseBallDragging.h"
#include "game/throw/BowlingBallSplineController.h"
#include "game/throw/SwipeDirectionLine.h"
#include "game/throw/SwipeLine.h"
#include "game/throw/SwipeMeasures.h"
#include "game/throw/ThrowLinks.h"

namespace Pindrake {

BaseSwipeControl::BaseSwipeControl(ObjectTemplate swipeLineTemplate)
    : _swipeLineTemplate(std::move(swipeLineTemplate)) {}

void BaseSwipeControl::Awake() {
  if (_swipeLineTemplate)
    if (engine::GameObject* trace = _swipeLineTemplate(engine())) _swipeLine = trace->GetComponent<SwipeLine>();
  _ballController = GetComponent<ThrowableBall>();
  _bowlingBallSplineController = GetComponent<BowlingBallSplineController>();
  _baseBallDragging = GetComponent<BaseBallDragging>();
  // Taken once from the screen height at this moment: a screen 1080 high gives 1080 * 0.15 = 162.
  // A later change of screen size does not alter it.
  _minThrowDistance = static_cast<float>(engine().screen.height) * _percentScreenHeightForMinThrow;
}

void BaseSwipeControl::Start() {
  touchPoints.clear();
  // Neighbours added after this component are there by now.
  if (!_ballController) _ballController = GetComponent<ThrowableBall>();
  if (!_bowlingBallSplineController) _bowlingBallSplineController = GetComponent<BowlingBallSplineController>();
  if (!_baseBallDragging) _baseBallDragging = GetComponent<BaseBallDragging>();
}

void BaseSwipeControl::Update() {
  if (IsGamePaused(engine()) || !AreControlsEnabled(engine())) return;
  CheckKeyInput();
  CheckTouchInput();
  CheckPadInput();
}

// No curve is set up on this way in, so the path uses whatever direction the spline controller
// still holds; None is laid out as a straight throw.
void BaseSwipeControl::CheckKeyInput() {
  // W, or Enter as a desktop player expects, throws along the aim.
  const auto& input = engine().input;
  if (!input.GetKey(engine::Key::W) && !input.GetKey(engine::Key::Return)) return;
  const auto* page = engine().FindObjectOfType<CurrentPageHost>();
  if (page && !page->IsCurrentPageVisible()) return;
  // Only a ball at rest: a page shown again mid-run must not relaunch it.
  if (!_ballController || _ballController->ForcesApplied()) return;
  Launch();
}

void BaseSwipeControl::CheckTouchInput() {
  const auto& input = engine().input;
  if (input.touchCount() == 0) return;
  // Only the first touch steers the swipe; further fingers add no points.
  const engine::Touch& touch = input.GetTouch(0);
  switch (touch.phase) {
    case engine::TouchPhase::Began: TouchBegin(touch); break;
    case engine::TouchPhase::Moved: TouchMove(touch); break;
    case engine::TouchPhase::Ended: TouchEnd(touch); break;
    default: break;
  }
}

void BaseSwipeControl::CheckPadInput() {
  const auto& pad = engine().input.pad();
  if (!pad.connected()) {
    _padSwipe.Reset();
    return;
  }
  // Checked before the menus' focus is suspended, so the pad still works the menus while the
  // throwing page is hidden.
  const auto* page = engine().FindObjectOfType<CurrentPageHost>();
  if (page && !page->IsCurrentPageVisible()) return;
  // The sticks line up the throw now: the menus' ring keeps off them.
  if (auto* ui = engine().FindSystem<engine::ui::UISystem>()) ui->padFocus().SuspendForFrame();
  const glm::vec2 screen(engine().screen.width, engine().screen.height);
  // The stroke comes back as a touch in screen terms, or as nothing on frames without an event, so
  // the same height threshold serves stick and finger.
  const auto touch = _padSwipe.Step({pad.Axis(engine::PadAxis::RightX), pad.Axis(engine::PadAxis::RightY)}, screen,
                                    engine().time.deltaTime);
  if (!touch) return;
  switch (touch->phase) {
    case engine::TouchPhase::Began: TouchBegin(*touch); break;
    case engine::TouchPhase::Moved: TouchMove(*touch); break;
    case engine::TouchPhase::Ended: TouchEnd(*touch); break;
    case engine::TouchPhase::Canceled: TouchCancel(); break;
    default: break;
  }
}

void BaseSwipeControl::TouchCancel() {
  _swipeInProgress = false;
  // With no points left the swipe height reads zero, which can never pass as a throw.
  touchPoints.clear();
}

void BaseSwipeControl::TouchBegin(const engine::Touch& touch) {
  if (_baseBallDragging) _baseBallDragging->SetDisableDrag(false);
  SetupStartTouchPosition(touch.position);
}

void BaseSwipeControl::SetupStartTouchPosition(glm::vec2 touchPosition) {
  touchPoints.clear();
  // The first point is the start from which height and curve are measured, so the list has to be
  // emptied before it goes in.
  touchPoints.push_back(touchPosition);
  _swipeInProgress = true;
  if (_swipeLine) _swipeLine->StartPoint(touchPosition);
  if (_baseBallDragging && !_baseBallDragging->_lockYWhenAboveBall) _baseBallDragging->SetDisableDrag(false);
}

void BaseSwipeControl::TouchMove(const engine::Touch& touch) {
  if (!_swipeInProgress) return;
  // The swipe owns the finger once it rises past the threshold: the ball stops
  // following it sideways.
  if (RisesFarEnough(GetSwipeHeight()) && _baseBallDragging && !_baseBallDragging->_lockYWhenAboveBall)
    _baseBallDragging->SetDisableDrag(true);
  // Added after the height check, so the drag lock acts one move late: with a threshold of 162, a
  // swipe from y 100 to 300 still measures 0 during that move and locks the drag on the next one.
  touchPoints.push_back(touch.position);
}

void BaseSwipeControl::TouchEnd(const engine::Touch& touch) {
  if (!_swipeInProgress) return;
  _swipeInProgress = false;
  // The release point must be in the list before the height is read, since it counts towards the
  // rise. The rise has to exceed the threshold: exactly 162 against 162 is no throw.
  touchPoints.push_back(touch.position);
  if (!RisesFarEnough(GetSwipeHeight()) || !IsThrowAllowed()) return;
  SetupSwipeCurvature();
  Launch();
}

// Needs a non-null _ballController; both callers check that first. The nodes are laid out before
// ThrowBowlingBall, because the ball starts following them there.
void BaseSwipeControl::Launch() {
  _ballController->ThrowBall();
  if (_bowlingBallSplineController) {
    _bowlingBallSplineController->ResetSpline(CurrentThrowAngle());
    _bowlingBallSplineController->ThrowBowlingBall();
  }
}

float BaseSwipeControl::CurrentThrowAngle() const {
  if (!_bowlingBallSplineController || !_bowlingBallSplineController->swipeDirectionLine) return 0.0f;
  return _bowlingBallSplineController->swipeDirectionLine->throwAngle;
}

float BaseSwipeControl::GetSwipeHeight() const { return endTouchPosition().y - startTouchPosition().y; }

bool BaseSwipeControl::IsThrowAllowed() const {
  return _ballController && !_ballController->isRotating() && !_ballController->ForcesApplied();
}

void BaseSwipeControl::SetupSwipeCurvature() {
  // Length is divided by the vertical rise, not by the straight distance between the ends, so a
  // slanted stroke also scores above 1: a length of 500 over a rise of 400 gives 1.25. TouchEnd
  // has already refused rises of zero or less, which keeps the divisor positive.
  const float sinuosity = TotalDistanceOfPoints() / GetSwipeHeight();
  const float curveDepth = FindCurveDepth();
  if (_bowlingBallSplineController) _bowlingBallSplineController->SetupCurve(sinuosity, curveDepth);
}

float BaseSwipeControl::TotalDistanceOfPoints() const { return SwipeMeasures::TotalDistanceOfPoints(touchPoints); }

float BaseSwipeControl::FindCurveDepth() const { return SwipeMeasures::FindCurveDepth(touchPoints); }

float BaseSwipeControl::FindDistanceFromSwipeLine(glm::vec2 point) const {
  return SwipeMeasures::FindDistanceFromSwipeLine(point, startTouchPosition(), endTouchPosition());
}

glm::vec2 BaseSwipeControl::startTouchPosition() const {
  return touchPoints.empty() ? glm::vec2(0.0f) : touchPoints.front();
}

glm::vec2 BaseSwipeControl::endTouchPosition() const {
  return touchPoints.empty() ? glm::vec2(0.0f) : touchPoints.back();
}

}  // namespace Pindrake
