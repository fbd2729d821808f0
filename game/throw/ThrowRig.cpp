/*
 * Makes the object tree of one throw and returns raw pointers to its parts. Parents come before
 * children: the frame, then the spline root with its nodes, the start marker and the ball, and the
 * aim line under the ball. The path, drag and swipe components go on the ball last, once the
 * spline root and aim line they work with exist.
 */
#include "game/throw/ThrowRig.h"

#include <string>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "game/common/Tags.h"
#include "game/throw/BaseBallDragging.h"
#include "game/throw/BaseSwipeControl.h"
#include "game/throw/BowlingBallSplineController.h"
#include "game/throw/SplineController.h"
#include "game/throw/SplineInterpolator.h"
#include "game/throw/SwipeDirectionLine.h"
#include "game/throw/SwipeLine.h"
#include "game/throw/ThrowSceneValues.h"

namespace Pindrake {

namespace {
// Has no parent, unlike the aim line, so the trace neither moves nor turns with the ball.
engine::GameObject* MakeSwipeTrace(engine::Engine& engine) {
  auto* trace = engine.CreateObject("SwipeLine");
  trace->AddComponent<SwipeLine>();
  return trace;
}
}  // namespace

ThrowRig BuildThrowRig(engine::Engine& engine, float startZ,
                       const std::function<void(engine::GameObject& ball)>& addBallController) {
  using namespace ThrowSceneValues;
  ThrowRig rig;
  rig.frame = engine.CreateObject("ThrowFrame");
  rig.frame->SetPosition({0.0f, 0.0f, startZ});
  // The half turn maps local +z to world -z: a child at local z 10 stands at world z startZ - 10.
  rig.frame->SetEulerAngles({0.0f, 180.0f, 0.0f});

  rig.splineRoot = engine.CreateObject("Spline", rig.frame);
  rig.splineRoot->SetTag(Tags::spline);
  rig.splineRoot->SetLocalPosition({0.0f, kSplineRootHeight, 0.0f});
  for (size_t k = 0; k < rig.nodes.size(); ++k) {
    // The names sort in node order only while k has one digit; "SplineNode10" would sort before
    // "SplineNode2".
    auto* node = engine.CreateObject(kSplineNodeNamePrefix + std::to_string(k), rig.splineRoot);
    node->SetTag(kSplineNodeTag);
    node->SetLocalPosition({0.0f, 0.0f, BowlingBallSplineController::kStraightNodeSpacing * float(k)});
    rig.nodes[k] = node;
  }

  rig.startMarker = engine.CreateObject("BowlingBallStartPosition", rig.frame);
  rig.startMarker->SetLocalPosition({0.0f, kBallRadius, 0.0f});

  rig.ball = engine.CreateObject("BowlingBall", rig.frame);
  rig.ball->SetTag(Tags::bowlingBall);
  rig.ball->SetLocalPosition({0.0f, kBallRadius, 0.0f});
  // The identity rotation cancels the frame's half turn, so the ball's own -z points down the
  // lane, and the aim line's offset below counts on that.
  rig.ball->SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  if (addBallController) addBallController(*rig.ball);
  rig.body = rig.ball->AddComponent<engine::Rigidbody>();
  rig.body->SetMass(kBallMass);
  rig.body->SetContinuousCollision(kBallRadius * 0.5f, kBallRadius * 0.9f);
  rig.ball->AddComponent<engine::SphereCollider>(kBallRadius);
  rig.ball->AddComponent<engine::MeshRenderer>(engine::MakeSphere(kBallRadius), std::make_shared<engine::Material>());

  // The aim line: a strip on the floor ahead of the ball. Its object's up axis
  // is the throw vector, so it lies turned 90 degrees about x.
  auto* line = engine.CreateObject("SwipeDirectionLine", rig.ball);
  // The quad is placed by its centre: half its length beyond the ball's radius, the strip runs
  // from z = -kBallRadius to -(kBallRadius + 60).
  line->SetLocalPosition({0.0f, -kBallRadius + kAimLineLift, -(kBallRadius + kAimLineLength * 0.5f)});
  line->SetEulerAngles({90.0f, 180.0f, 0.0f});
  // The renderer goes on before SwipeDirectionLine, which falls back to the one on its own object
  // while its mesh is unset.
  line->AddComponent<engine::MeshRenderer>(engine::MakeQuad(kAimLineWidth, kAimLineLength),
                                           SwipeDirectionLine::DefaultDeactivatedMaterial());
  rig.aimLine = line->AddComponent<SwipeDirectionLine>();

  rig.interpolator = rig.ball->AddComponent<SplineInterpolator>();
  rig.follower = rig.ball->AddComponent<SplineController>();
  rig.follower->SplineRoot = rig.splineRoot;
  rig.follower->Duration = kPathDuration;
  rig.follower->EndSpeed = kReleaseSpeed;
  rig.follower->WrapMode = eWrapMode::ONCE;
  rig.path = rig.ball->AddComponent<BowlingBallSplineController>();
  rig.path->swipeDirectionLine = rig.aimLine;
  rig.drag = rig.ball->AddComponent<BaseBallDragging>();
  rig.swipe = rig.ball->AddComponent<BaseSwipeControl>(MakeSwipeTrace);
  // The swipe control receives the trace's factory, so the rig has to ask it for the result.
  rig.trace = rig.swipe->swipeLine();
  return rig;
}

}  // namespace Pindrake
