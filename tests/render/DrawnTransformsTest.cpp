#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/DrawnTransforms.h"
#include "game/throw/PinGeometry.h"
#include "physics/PhysicsScene.h"
#include "support/TestEngine.h"

using namespace engine;
using testing_support::TestEngine;

namespace {

// A ball gliding free of gravity, drag and anything to hit, spinning as it goes.
constexpr glm::vec3 kVelocity{0.0f, 0.0f, -366.0f};  // the throw's release speed, units per second
constexpr glm::vec3 kSpin{0.0f, 3.0f, 0.0f};         // radians per second

GameObject* MakeGlidingBall(TestEngine& t) {
  GameObject* ball = physics_test::MakeBall(*t, {0.0f, 50.0f, 0.0f});
  auto* body = ball->GetComponent<Rigidbody>();
  body->SetUseGravity(false);
  body->SetAngularDrag(0.0f);
  body->SetVelocity(kVelocity);
  body->SetAngularVelocity(kSpin);
  return ball;
}

struct Frame {
  glm::vec3 truePosition, drawnPosition, drawnChild;
  glm::quat drawnRotation;
};

// Every frame as the renderer would place the ball and a child of it.
std::vector<Frame> Trace(TestEngine& t, GameObject* ball, GameObject* child, int frames, float dt) {
  std::vector<Frame> out;
  DrawnTransforms drawn;
  for (int i = 0; i < frames; ++i) {
    t->Frame(dt);
    drawn.Gather(*t);
    const glm::mat4 m = drawn.ModelMatrix(*ball);
    out.push_back(
        {ball->position(), glm::vec3(m[3]), glm::vec3(drawn.ModelMatrix(*child)[3]), glm::quat_cast(glm::mat3(m))});
  }
  return out;
}

struct Spread {
  float least, most, mean;
};
Spread StepsOf(const std::vector<float>& steps) {
  Spread s{*std::min_element(steps.begin(), steps.end()), *std::max_element(steps.begin(), steps.end()), 0.0f};
  for (float x : steps) s.mean += x / float(steps.size());
  return s;
}

}  // namespace

TEST(DrawnTransforms, ABodyAtConstantSpeedIsDrawnMovingTheSameDistanceEveryFrame) {
  struct Case {
    float fps;
  };
  for (const Case c : {Case{60.0f}, Case{30.0f}}) {
    SCOPED_TRACE(c.fps);
    TestEngine t;
    GameObject* ball = MakeGlidingBall(t);
    GameObject* child = t->CreateObject("Marker", ball);
    child->SetLocalPosition({0.0f, 10.0f, 0.0f});
    const float dt = 1.0f / c.fps;
    Trace(t, ball, child, 6, dt);  // under way
    const auto frames = Trace(t, ball, child, int(c.fps), dt);

    std::vector<float> drawnSteps, trueSteps, turnSteps;
    for (size_t i = 1; i < frames.size(); ++i) {
      drawnSteps.push_back(glm::length(frames[i].drawnPosition - frames[i - 1].drawnPosition));
      trueSteps.push_back(glm::length(frames[i].truePosition - frames[i - 1].truePosition));
      turnSteps.push_back(glm::angle(frames[i].drawnRotation * glm::inverse(frames[i - 1].drawnRotation)));
      // The child goes with its body, its offset turned with the body's turn.
      const glm::vec3 offset = frames[i].drawnRotation * glm::vec3(0.0f, 10.0f, 0.0f);
      EXPECT_LT(glm::length(frames[i].drawnChild - (frames[i].drawnPosition + offset)), 1e-3f);
    }
    const float expected = glm::length(kVelocity) * dt;
    const Spread drawn = StepsOf(drawnSteps), truth = StepsOf(trueSteps), turn = StepsOf(turnSteps);
    std::printf(
        "[ trace    ] %.0f fps: drawn steps %.3f..%.3f units (expected %.3f), physics poses %.3f..%.3f; "
        "turn %.4f..%.4f rad\n",
        c.fps, drawn.least, drawn.most, expected, truth.least, truth.most, turn.least, turn.most);
    EXPECT_NEAR(drawn.mean, expected, 0.01f * expected);
    EXPECT_GT(drawn.least, 0.95f * drawn.mean);
    EXPECT_LT(drawn.most, 1.05f * drawn.mean);
    EXPECT_GT(turn.least, 0.95f * turn.mean);
    EXPECT_LT(turn.most, 1.05f * turn.mean);
    // The physics poses themselves judder: 50 steps a second do not share out evenly.
    EXPECT_GT(truth.most - truth.least, 0.5f * expected);
  }
}

TEST(DrawnTransforms, ABodyMovedByCodeIsDrawnWhereItIsWithoutSmear) {
  TestEngine t;
  GameObject* ball = MakeGlidingBall(t);
  GameObject* child = t->CreateObject("Marker", ball);
  Trace(t, ball, child, 10, testing_support::kFrame);
  // Put back at the start, as a ball reset does, between two frames.
  const glm::vec3 start{0.0f, 50.0f, 0.0f};
  ball->SetPosition(start);
  DrawnTransforms drawn;
  drawn.Gather(*t);
  EXPECT_EQ(glm::vec3(drawn.ModelMatrix(*ball)[3]), start) << "drawn where code put it";
  // The frames after: drawn on from the new place only, never back along the old path.
  const auto frames = Trace(t, ball, child, 4, testing_support::kFrame);
  for (const Frame& f : frames) {
    EXPECT_LE(f.drawnPosition.z, start.z + 1e-3f);
    EXPECT_GE(f.drawnPosition.z, f.truePosition.z - 1e-3f);
  }
  // Game logic reads the true pose all along.
  EXPECT_LT(frames.back().truePosition.z, frames.back().drawnPosition.z);
}
