#pragma once
// Scene values of the throw: how long the path takes and how the ball's
// speed on it relates to the exit impulse. Scene builders take them from here.
#include "game/throw/BowlingBallSplineController.h"
#include "game/throw/PinGeometry.h"

namespace Pindrake::ThrowSceneValues {

// The straight path: five gaps between six nodes.
inline constexpr float kStraightPathLength =
    BowlingBallSplineController::kStraightNodeSpacing * float(BowlingBallSplineController::kNodeCount - 1);

// Kilograms. With the exit impulse this sets the release speed; a touch over
// a real ball's 7.26 kg limit, so that the impulse makes an 18 mph release.
inline constexpr float kBallMass = 8.2f;

// kg x units/s, along the path's end.
inline constexpr float kExitImpulse = -BowlingBallSplineController::_exitVelocity;

// Units/s: the speed the exit impulse gives the ball, and the pace of the
// path's last segment.
inline constexpr float kReleaseSpeed = kExitImpulse / kBallMass;

// Seconds: one run along the straight path at the release speed. Each
// throw's run is timed so that its last segment is covered at that speed,
// which the exit impulse then keeps.
inline constexpr float kPathDuration = kStraightPathLength / kReleaseSpeed;

// The spline root sits at the ball's centre height so that the nodes, at local
// height 0, carry the ball along the floor.
inline constexpr float kSplineRootHeight = kBallRadius;

// The aim line: a flat strip on the floor running ahead of the ball.
inline constexpr float kAimLineLength = 60.0f;
inline constexpr float kAimLineWidth = 0.8f;
inline constexpr float kAimLineLift = 0.05f;  // above the floor, so it never flickers into it

// Tag and name prefix of the path's node objects; the names sort in node order.
inline constexpr const char* kSplineNodeTag = "SplineNode";
inline constexpr const char* kSplineNodeNamePrefix = "SplineNode";

}  // namespace Pindrake::ThrowSceneValues
