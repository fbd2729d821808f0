/*
 * Checks the interpolator that carries the ball along timed spline nodes, from its misuse errors
 * to the end of a run. The fixture puts it on one object with a counter for the exit message, so a
 * test can see when and how often a run ends. The order is Reset, AddPoint, StartInterpolation,
 * then Step; starting again without a Reset is an error. Most runs call Step by hand to have exact
 * times, and the last one leaves it to the frame loop.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/throw/SplineInterpolator.h"
#include "support/TestEngine.h"

using namespace Pindrake;

namespace {
struct ExitCounter : engine::Component {
  int exits = 0;
  void Awake() override { Receive("SplineExitVelocity", [this] { ++exits; }); }
};

// Members are set up in the order they are declared: the engine first, then the ball made from it,
// then the ball's components. Changing the order would use a member before it exists.
struct Fixture {
  testing_support::TestEngine t;
  engine::GameObject* ball = t->CreateObject("Ball");
  SplineInterpolator* interp = ball->AddComponent<SplineInterpolator>();
  ExitCounter* counter = ball->AddComponent<ExitCounter>();

  // Six nodes along +z, 100 apart, 0.2 s apart: a 1 s run.
  void AddStraightNodes() {
    // Node 5 lies at z = 500 and is due at 1.0 s, so the ball should travel at 500 units per
    // second.
    for (int i = 0; i < 6; ++i)
      interp->AddPoint({0, 0, 100.0f * float(i)}, glm::quat(1, 0, 0, 0), 0.2f * float(i), {0, 1});
  }
};

// Returns the message of a std::logic_error, or an empty string if the call went through. An
// exception of another type is not caught here and fails the test.
std::string ErrorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const std::logic_error& e) {
    return e.what();
  }
  return "";
}
}  // namespace

TEST(SplineInterpolator, MisuseRaisesItsErrors) {
  Fixture f;
  EXPECT_EQ(ErrorOf([&] { f.interp->StartInterpolation({}, false, eWrapMode::ONCE); }), "Invalid number of points");
  f.interp->Reset();
  f.interp->AddPoint({0, 0, 0}, {}, 0, {0, 1});
  EXPECT_EQ(ErrorOf([&] { f.interp->StartInterpolation({}, false, eWrapMode::ONCE); }), "Invalid number of points");

  f.interp->Reset();
  // In this mode the caller's own first and last nodes serve as the end points and none are added,
  // so three nodes are still too few.
  f.interp->mEndPointsMode = eEndPointsMode::EXPLICIT;
  for (int i = 0; i < 3; ++i) f.interp->AddPoint({0, 0, float(i)}, {}, float(i), {0, 1});
  EXPECT_EQ(ErrorOf([&] { f.interp->StartInterpolation({}, false, eWrapMode::ONCE); }), "Invalid number of points");

  f.interp->Reset();
  f.AddStraightNodes();
  EXPECT_EQ(ErrorOf([&] { f.interp->StartInterpolation({}, false, eWrapMode::ONCE); }), "");
  EXPECT_EQ(f.interp->mState, "Once");
  // A node mirrored through each end, so the end segments keep their pace.
  ASSERT_EQ(f.interp->mNodes.size(), 8u);
  // Mirroring gives 2 * 0 - 100 = -100 in front and 2 * 500 - 400 = 600 behind, which makes eight
  // nodes out of six.
  EXPECT_EQ(f.interp->mNodes.front().Point, glm::vec3(0, 0, -100));
  EXPECT_EQ(f.interp->mNodes.back().Point, glm::vec3(0, 0, 600));
  EXPECT_EQ(ErrorOf([&] { f.interp->StartInterpolation({}, false, eWrapMode::ONCE); }),
            "First reset, add points and then call here");
}

TEST(SplineInterpolator, ResetClearsEverything) {
  Fixture f;
  f.AddStraightNodes();
  f.interp->StartInterpolation([] {}, true, eWrapMode::LOOP);
  // Set after the start, so that the run itself still gets its mirrored nodes and Reset has a
  // changed mode to put back.
  f.interp->mEndPointsMode = eEndPointsMode::EXPLICIT;
  // Goes past the node at 0.2 s, so the index and the time have both moved before Reset is
  // checked.
  f.interp->Step(0.3f);
  f.interp->Reset();
  EXPECT_TRUE(f.interp->mNodes.empty());
  EXPECT_EQ(f.interp->mState, "Reset");
  EXPECT_EQ(f.interp->mCurrentIdx, 1);
  EXPECT_EQ(f.interp->mCurrentTime, 0.0f);
  EXPECT_FALSE(f.interp->mRotations);
  EXPECT_EQ(f.interp->mEndPointsMode, eEndPointsMode::AUTO);
}

TEST(SplineInterpolator, OneRunPassesEveryNodeAndStopsAfterItsDuration) {
  Fixture f;
  f.AddStraightNodes();
  int callbacks = 0;
  f.interp->StartInterpolation([&] { ++callbacks; }, false, eWrapMode::ONCE);

  // Even steps through a straight, evenly timed line: Catmull-Rom moves at a
  // steady speed all the way, the first and last segments too.
  const float dt = 0.05f;
  float lastZ = 0.0f;
  // Nineteen steps make 0.95 s, just short of the end. Each should cover 500 * 0.05 = 25 units,
  // and every fourth one, 0.2 s on, should meet a node.
  for (int i = 1; i <= 19; ++i) {
    f.interp->Step(dt);
    const float z = f.ball->position().z;
    EXPECT_NEAR(z - lastZ, 25.0f, 1e-2f) << "step " << i;
    lastZ = z;
    if (i % 4 == 0) {
      EXPECT_NEAR(z, 100.0f * float(i / 4), 1e-2f) << "at node " << i / 4;
    }
  }
  EXPECT_EQ(f.counter->exits, 0);
  f.interp->Step(dt);  // reaches 1 s
  EXPECT_EQ(f.interp->mState, "Stopped");
  EXPECT_EQ(f.counter->exits, 1);
  EXPECT_EQ(callbacks, 1);
  f.interp->Step(dt);
  EXPECT_EQ(f.interp->mState, "Reset");  // one frame later
  // Stepping on after the end must not send the exit message again.
  f.interp->Step(dt);
  EXPECT_EQ(f.counter->exits, 1);
}

TEST(SplineInterpolator, CatmullRomPassesThroughItsInnerPoints) {
  const glm::vec3 p0{0, 0, 0}, p1{1, 0, 0}, p2{2, 3, 0}, p3{5, 3, 1};
  EXPECT_EQ(CatmullRom(p0, p1, p2, p3, 0.0f), p1);
  EXPECT_EQ(CatmullRom(p0, p1, p2, p3, 1.0f), p2);
  // Half-way: (p1 + p2) / 2 + (T1 - T2) / 8 with T1 = (p2 - p0) / 2, T2 = (p3 - p1) / 2.
  const glm::vec3 mid = CatmullRom(p0, p1, p2, p3, 0.5f);
  // With these points the middle is (1.5, 1.5, 0), T1 is (1, 1.5, 0) and T2 is (2, 1.5, 0.5), so
  // the expected point is (1.375, 1.5, -0.0625).
  const glm::vec3 expected = 0.5f * (p1 + p2) + (0.5f * (p2 - p0) - 0.5f * (p3 - p1)) / 8.0f;
  EXPECT_NEAR(mid.x, expected.x, 1e-5f);
  EXPECT_NEAR(mid.y, expected.y, 1e-5f);
  EXPECT_NEAR(mid.z, expected.z, 1e-5f);
}

TEST(SplineInterpolator, LoopStartsOverInsteadOfStopping) {
  Fixture f;
  f.AddStraightNodes();
  f.interp->StartInterpolation({}, false, eWrapMode::LOOP);
  // Thirty steps make 1.5 s, half a second more than one run, so the loop must have started over.
  for (int i = 0; i < 30; ++i) f.interp->Step(0.05f);
  EXPECT_EQ(f.interp->mState, "Loop");
  EXPECT_EQ(f.counter->exits, 0);
  EXPECT_LT(f.ball->position().z, 500.0f);
}

TEST(SplineInterpolator, RunsFromTheFrameLoop) {
  Fixture f;
  f.AddStraightNodes();
  f.interp->StartInterpolation({}, false, eWrapMode::ONCE);
  f.t.RunFor(0.5f);
  // Half a second at 500 units per second gives 250. The margin of 10 units stands for 0.02 s,
  // since the frames need not add up exactly to the time asked for.
  EXPECT_NEAR(f.ball->position().z, 250.0f, 10.0f);
  f.t.RunFor(0.6f);
  EXPECT_EQ(f.counter->exits, 1);
  // The ball has no Rigidbody here, so it stays at the last node after the exit.
  EXPECT_NEAR(f.ball->position().z, 500.0f, 10.0f);
}
