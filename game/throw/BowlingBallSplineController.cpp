/*
 * Lays a thrown ball's path through six nodes, turns the ball as it travels and hands it to
 * physics at the end. SetupCurve picks a direction from the stroke, ResetSpline places the nodes
 * for it, and ThrowBowlingBall starts the run, in that order. Messages then deliver the ending
 * vectors and the exit call, which applies the final impulse. _swipeDirection links these stages:
 * layout and rotation both read it, and leaving a trigger clears it to stop the turning.
 */
#include "game/throw/BowlingBallSplineController.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/common/MessageNames.h"
#include "game/common/Tags.h"
#include "game/common/Utilities.h"
#include "game/throw/AimDriver.h"
#include "game/throw/LaneSurface.h"
#include "game/throw/SplineController.h"
#include "game/throw/SwipeDirectionLine.h"
#include "game/throw/ThrowLinks.h"

namespace Pindrake {

namespace {
using Self = BowlingBallSplineController;

// Sideways offsets and distances down the lane of nodes 1 to 5 per width.
struct CurveTable {
  std::array<float, 5> offset;
  std::array<float, 5> z;
  float exitAngle;
  float variance;
  float pivotAngle;  // the aim angle at which the offsets are used unscaled
};
// The offsets grow to node 3 and then shrink, 34 down to 26, which makes the path swing out and
// come back; the narrower tables peak at node 2.
constexpr CurveTable kWide{{18, 30, 34, 32, 26}, {130, 260, 390, 520, 670}, Self::_wideExitAngle,
                           Self::_wideAngleVariance, Self::_midAngleThreshold};
constexpr CurveTable kMedium{{13, 18, 17, 12, 6}, {130, 260, 390, 520, 650}, Self::_midExitAngle,
                             Self::_midAngleVariance, Self::_midAngleThreshold};
constexpr CurveTable kLow{{6, 10, 9, 6, 3}, {130, 260, 390, 520, 650}, Self::_lowExitAngle, Self::_lowAngleVariance,
                          Self::_lowAngleThreshold};
// Degrees of aim that change the factor by one variance.
constexpr float kAngleVarianceStep = 5.0f;

// None shares the Low table through the default case.
const CurveTable& TableFor(CurveWidth width) {
  switch (width) {
    case CurveWidth::Wide: return kWide;
    case CurveWidth::Medium: return kMedium;
    default: return kLow;
  }
}

bool IsCurve(SwipeDirection d) { return d == SwipeDirection::LeftToRight || d == SwipeDirection::RightToLeft; }

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so a message
// with the wrong kind of argument is ignored.
template <class T> const T* ArgAs(const engine::MessageArg& arg) { return std::any_cast<T>(&arg); }
}  // namespace

// The sign of the angle is dropped, so both sides of the lane are treated alike. An angle exactly
// on a threshold gets the narrower width.
CurveWidth BowlingBallSplineController::CalculateThrowWidth(float throwAngle) {
  const float a = std::abs(throwAngle);
  if (a > _wideAngleThreshold) return CurveWidth::Wide;
  if (a > _midAngleThreshold) return CurveWidth::Medium;
  return CurveWidth::Low;
}

// The two directions mirror each other: the factor is 1 at +pivotAngle for LeftToRight and at
// -pivotAngle for RightToLeft. Five degrees further out, at pivot + 5 or -pivot - 5, both give 1 +
// variance.
float BowlingBallSplineController::CurveFactor(SwipeDirection direction, CurveWidth width, float throwAngle) {
  const CurveTable& table = TableFor(width);
  if (direction == SwipeDirection::RightToLeft)
    return 1.0f - (throwAngle + table.pivotAngle) / kAngleVarianceStep * table.variance;
  return 1.0f + (throwAngle - table.pivotAngle) / kAngleVarianceStep * table.variance;
}

// A tie shows the effect: 1.125 becomes 112.5, which rounds to the even 112 and returns 1.12.
float BowlingBallSplineController::RoundToHundredths(float value) {
  // nearbyint follows the default rounding mode: to nearest, ties to even.
  return static_cast<float>(std::nearbyint(static_cast<double>(value) * 100.0) / 100.0);
}

// Computes the whole layout from its arguments without touching the scene. The width of a curve
// comes from the aim angle here, so it replaces the one SetupCurve chose from the stroke. Any
// direction that is not a curve, None included, comes out as Straight with no width.
BowlingBallSplineController::PathLayout BowlingBallSplineController::LayOutPath(SwipeDirection direction,
                                                                                float throwAngle,
                                                                                const glm::vec3& ball,
                                                                                const glm::vec3& start,
                                                                                const glm::vec3& throwVector,
                                                                                float hookCarry) {
  PathLayout layout;
  const float bx = RoundToHundredths(ball.x);
  const float z0 = ball.z - start.z;
  layout.nodes[0] = {bx, 0.0f, z0};

  if (!IsCurve(direction)) {
    // The spline root faces down the lane, so the world aim maps to local with
    // both horizontal components negated.
    for (int k = 1; k < kNodeCount; ++k) {
      // Node k lies k spacings from the ball along the aim, so the nodes are evenly spread for a
      // throw vector of any angle.
      const float along = kStraightNodeSpacing * static_cast<float>(k);
      layout.nodes[static_cast<size_t>(k)] = {bx - along * throwVector.x, 0.0f, z0 - along * throwVector.z};
    }
    layout.direction = SwipeDirection::Straight;
    layout.width = CurveWidth::None;
    return layout;
  }

  layout.direction = direction;
  layout.width = CalculateThrowWidth(throwAngle);
  const CurveTable& table = TableFor(layout.width);
  const float f = CurveFactor(direction, layout.width, throwAngle);
  const float side = direction == SwipeDirection::LeftToRight ? 1.0f : -1.0f;
  // The bend comes back towards -side; the lane's extra grip adds to that,
  // more the further the ball has gone.
  auto carryAt = [hookCarry](size_t k) {
    // Runs from 0 at the ball to 1 at the last node and is squared, so node 1 gets 0.04 of the
    // carry, node 3 gets 0.36 and node 5 all of it.
    const float along = float(k) / float(kNodeCount - 1);
    return hookCarry * along * along;
  };
  // For a wide LeftToRight curve with a factor of 1, no carry and the ball at x 2, nodes 1 to 5
  // land at x 20, 32, 36, 34 and 28. RightToLeft mirrors the offsets about the ball's x.
  for (size_t k = 1; k < kNodeCount; ++k)
    layout.nodes[k] = {bx + side * f * table.offset[k - 1] - side * carryAt(k), 0.0f, table.z[k - 1]};
  // The ball leaves heading the way that extra carried it over the last
  // stretch, so every width meets the pins steeper on a grippier back end.
  const float lastStretch = table.z[kNodeCount - 2] - table.z[kNodeCount - 3];
  // With a carry of 10 on the medium table, the last two nodes get 6.4 and 10; that 3.6 over a
  // stretch of 130 turns the exit by about 1.6 degrees.
  const float carryTurn = glm::degrees(std::atan((carryAt(kNodeCount - 1) - carryAt(kNodeCount - 2)) / lastStretch));
  layout.exitRotation = -side * (f * table.exitAngle + carryTurn);
  return layout;
}

void BowlingBallSplineController::Awake() {
  Receive(MessageNames::endingPath, [this](const engine::MessageArg& arg) {
    if (const auto* v = ArgAs<glm::vec3>(arg)) EndingPath(*v);
  });
  Receive(MessageNames::endingDirection, [this](const engine::MessageArg& arg) {
    if (const auto* v = ArgAs<glm::vec3>(arg)) EndingDirection(*v);
  });
  Receive(MessageNames::splineExitVelocity, [this] { SplineExitVelocity(); });
}

void BowlingBallSplineController::Start() {
  _splineRootTransform = engine().FindWithTag(Tags::spline);
  // Kept so that each layout can start from the root's original facing, whatever has turned it
  // since.
  if (_splineRootTransform) _initialRootRotation = _splineRootTransform->rotation();
  _ballController = GetComponent<ThrowableBall>();
  _splineController = GetComponent<SplineController>();
  _body = GetComponent<engine::Rigidbody>();
}

void BowlingBallSplineController::Update() {
  if (!swipeDirectionLine) return;
  AimDriver::Update(gameObject(), *swipeDirectionLine, _ballController,
                    alleyCamera ? alleyCamera : engine::Camera::Main(engine()));
}

void BowlingBallSplineController::FixedUpdate() {
  // The turn is made once per physics step, so the rotation speeds are degrees per step, not per
  // second.
  if (_swipeDirection != SwipeDirection::None) ApplyRotation();
}

// Makes the controller ready for the next ball: the exit impulse may fire again and the turning
// stops. The collider is not examined, so leaving any trigger does this.
void BowlingBallSplineController::OnTriggerExit(engine::Collider&) {
  _applyExitVelocity = false;
  _swipeDirection = SwipeDirection::None;
}

// A ratio below 1 gives None, which the layout later treats as straight. From the straight
// threshold upwards the sign of the depth picks the side: negative is RightToLeft, zero or more
// LeftToRight. The width stored here lasts only until a layout succeeds.
void BowlingBallSplineController::SetupCurve(float sinuosity, float curveDepth) {
  if (sinuosity < 1.0f) {
    _swipeDirection = SwipeDirection::None;
    _curveWidth = CurveWidth::None;
  } else if (sinuosity < _straightCurveThreshold) {
    _swipeDirection = SwipeDirection::Straight;
    _curveWidth = CurveWidth::None;
  } else {
    _swipeDirection = curveDepth < 0.0f ? SwipeDirection::RightToLeft : SwipeDirection::LeftToRight;
    SetCurveWidthBySinuosity(sinuosity);
  }
}

void BowlingBallSplineController::SetCurveWidthBySinuosity(float sinuosity) {
  std::ostringstream text;
  text << "Sinuosity: " << sinuosity;
  engine().log.Info(text.str());
  if (sinuosity < _lowCurveThreshold)
    _curveWidth = CurveWidth::Low;
  else if (sinuosity < _midCurveThreshold)
    _curveWidth = CurveWidth::Medium;
  else
    _curveWidth = CurveWidth::Wide;
}

void BowlingBallSplineController::ResetSpline(float throwAngle) {
  try {
    LayOutNodes(throwAngle);
  } catch (const std::exception& e) {
    // A broken scene keeps the nodes it had; the throw goes on regardless.
    engine().log.Warning(std::string("ResetSpline: ") + e.what());
  }
}

// Every check throws before a node is moved, so a failed layout leaves the old positions,
// direction and rotation speeds in place; only the root's rotation has been restored by then.
void BowlingBallSplineController::LayOutNodes(float throwAngle) {
  ResetSplineRootRotation();
  if (!_splineRootTransform || _splineRootTransform->childCount() == 0)
    throw std::runtime_error("no spline root with nodes");
  // The first child's tag picks the nodes and their names set the order along the path, so
  // renaming one can reorder the curve. Only the first six are placed.
  auto nodes = Utilities::FindObjectsWithTagAndSortByName(engine(), _splineRootTransform->GetChild(0)->tag());
  if (nodes.size() < kNodeCount) throw std::runtime_error("fewer than six spline nodes");
  const engine::GameObject* ball = engine().FindWithTag(Tags::bowlingBall);
  const engine::GameObject* start = engine().Find("BowlingBallStartPosition");
  if (!ball || !start) throw std::runtime_error("no ball or start marker");
  if (!swipeDirectionLine) throw std::runtime_error("no aim line");

  // The exit turn below is multiplied onto the last node's rotation, so without this reset it
  // would add up from throw to throw.
  for (auto* node : nodes) node->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  const auto* lane = engine().FindObjectOfType<LaneSurface>();
  const PathLayout layout = LayOutPath(_swipeDirection, throwAngle, ball->localPosition(), start->localPosition(),
                                       swipeDirectionLine->throwVector(), lane ? lane->HookCarry() : 0.0f);
  for (size_t k = 0; k < kNodeCount; ++k) nodes[k]->SetLocalPosition(layout.nodes[k]);
  engine::GameObject* last = nodes[kNodeCount - 1];
  // Multiplying from the left turns the node about the world's vertical axis.
  last->SetRotation(glm::angleAxis(glm::radians(layout.exitRotation), glm::vec3(0, 1, 0)) * last->rotation());
  // A None direction becomes Straight here, which lets FixedUpdate roll a ball thrown without a
  // stroke. The width must be stored before SetRotationValues, which chooses by it.
  _swipeDirection = layout.direction;
  _curveWidth = layout.width;
  SetRotationValues();
}

void BowlingBallSplineController::ThrowBowlingBall() {
  if (!_splineController) _splineController = GetComponent<SplineController>();
  try {
    if (!_splineController) throw std::logic_error("no SplineController on the ball");
    _splineController->FollowSpline();
  } catch (const std::exception& e) {
    // A failure to follow the spline is logged and does not end the method: the launch sound, the
    // hiding of the aim line and of the page still happen.
    engine().log.Exception(std::string("ThrowBowlingBall: ") + e.what());
  }
  if (_ballController) _ballController->PlayLaunch();
  if (swipeDirectionLine) swipeDirectionLine->HideLine();
  if (auto* page = engine().FindObjectOfType<CurrentPageHost>()) page->SetPageVisible(false);
}

// Throws at a given angle with the direction already stored; it neither measures a stroke nor
// calls ThrowBall on the ball controller.
void BowlingBallSplineController::ThrowAngle(float throwAngle) {
  ResetSpline(throwAngle);
  ThrowBowlingBall();
}

void BowlingBallSplineController::SetRotationValues() {
  float speed = _straightRotationSpeed, increment = _straightRotationIncrement, limit = _straightSpeedLimit;
  switch (_curveWidth) {
    case CurveWidth::Wide:
      _forwardRotationRatio = _wideForwardRotationRatio;
      _spinRotationRatio = _wideSpinRotationRatio;
      speed = _wideRotationSpeed, increment = _wideRotationIncrement, limit = _wideSpeedLimit;
      break;
    case CurveWidth::Medium:
      _forwardRotationRatio = _midForwardRotationRatio;
      _spinRotationRatio = _midSpinRotationRatio;
      speed = _midRotationSpeed, increment = _midRotationIncrement, limit = _midSpeedLimit;
      break;
    case CurveWidth::Low:
      _forwardRotationRatio = _lowForwardRotationRatio;
      _spinRotationRatio = _lowSpinRotationRatio;
      speed = _lowRotationSpeed, increment = _lowRotationIncrement, limit = _lowSpeedLimit;
      break;
    // A straight throw keeps the straight values set above. The two ratios stay as they were, as
    // the straight case of ApplyRotation does not read them.
    case CurveWidth::None:
      break;
  }
  // Start, increment and limit share one scale, so changing it alters how fast the ball turns but
  // not how many steps it takes to reach the limit.
  _rotationSpeed = speed * _rotationScale;
  _rotationIncrement = increment * _rotationScale;
  _rotationSpeedLimit = limit * _rotationScale;
}

void BowlingBallSplineController::ApplyRotation() {
  auto& ball = gameObject();
  auto turn = [this, &ball](const glm::vec3& axis, float degrees) {
    // Multiplying from the left keeps the axes fixed in the world, so the ball goes on rolling
    // down the lane however far it has already turned.
    const glm::quat turned = glm::angleAxis(glm::radians(degrees), axis) * ball.rotation();
    if (_body) _body->SetRotation(turned); else ball.SetRotation(turned);
  };
  const glm::vec3 rollAxis(-1, 0, 0);
  switch (_swipeDirection) {
    case SwipeDirection::RightToLeft:
      // Side spin comes first and the forward roll on top of it; the opposite curve differs only
      // in the sign of the vertical axis.
      turn({0, 1, 0}, _rotationSpeed * _spinRotationRatio);
      turn(rollAxis, _forwardRotationRatio * _rotationSpeed);
      break;
    case SwipeDirection::LeftToRight:
      turn({0, -1, 0}, _rotationSpeed * _spinRotationRatio);
      turn(rollAxis, _forwardRotationRatio * _rotationSpeed);
      break;
    case SwipeDirection::Straight:
      turn(rollAxis, _rotationSpeed);
      break;
    case SwipeDirection::None:
      return;
  }
  // The limit is tested before the increment is added, so the speed can end just above it: at 9
  // with an increment of 2 and a limit of 10 it rises to 11 and stays there.
  if (_rotationSpeed < _rotationSpeedLimit) _rotationSpeed += _rotationIncrement;
}

void BowlingBallSplineController::SplineExitVelocity() {
  // One impulse per ball: a repeated message is ignored until a trigger exit clears the flag.
  if (_applyExitVelocity) return;
  if (!_body) _body = GetComponent<engine::Rigidbody>();
  if (_body) {
    // Has to come before AddForce, because a kinematic body does not respond to forces.
    _body->SetIsKinematic(false);
    // A straight ball leaves along _endingPath, any other along _direction.
    const glm::vec3& exit = _swipeDirection != SwipeDirection::Straight ? _direction : _endingPath;
    _body->AddForce(_exitVelocity * exit, engine::ForceMode::Impulse);
  }
  // Set even when no body was found, so the lookup is not repeated for this ball.
  _applyExitVelocity = true;
}

void BowlingBallSplineController::ResetSplineRootRotation() {
  if (_splineRootTransform) _splineRootTransform->SetRotation(_initialRootRotation);
}

}  // namespace Pindrake
