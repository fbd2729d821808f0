/*
 * Runs small scenes through the Bullet-backed physics world and checks the motion that comes out.
 * The tests step an engine by frames or by time, then read poses and velocities back from the
 * Rigidbody components or ask the PhysicsWorld system. For the replay check, BuildThrow is
 * registered as a scene so that it can be loaded more than once, Record samples the bodies after
 * each frame, and Identical compares two such recordings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/physics/BulletWorld.h"
#include "game/throw/PinGeometry.h"
#include "physics/PhysicsScene.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace physics_test;
using testing_support::TestEngine;

namespace {

// Every body's pose after every frame of a ball going into a rack.
using Trace = std::vector<std::vector<float>>;

// The ball starts 2 units off the centre line and is pushed along -z at the rack 100 units away,
// with a slight sideways part, so the collision is not symmetrical.
void BuildThrow(Engine& e) {
  MakeFloor(e);
  MakeBox(e, "LeftWall", {40.0f, 10.0f, -100.0f}, {4.0f, 20.0f, 200.0f});
  MakeBox(e, "RightWall", {-40.0f, 10.0f, -100.0f}, {4.0f, 20.0f, 200.0f});
  MakeRack(e, {0.0f, 0.0f, -100.0f});
  auto* ball = MakeBall(e, {-2.0f, Pindrake::kBallRadius, 0.0f})->GetComponent<Rigidbody>();
  ball->AddForce({0.3f, 0.0f, -3000.0f}, ForceMode::Impulse);
}

// Steps the engine itself, so a second call carries on from where the first stopped unless the
// scene is loaded again. Bodies are stored in the order the engine lists them, which therefore has
// to match between runs too.
Trace Record(TestEngine& t, int frames) {
  Trace trace;
  for (int f = 0; f < frames; ++f) {
    t.Frames(1);
    std::vector<float> poses;
    for (auto* body : t->FindObjectsOfType<Rigidbody>()) {
      const glm::vec3 p = body->position();
      const glm::quat q = body->rotation();
      poses.insert(poses.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
    trace.push_back(std::move(poses));
  }
  return trace;
}

// Compares bits, with no tolerance: even 0.0 and -0.0 count as different. The sizes are checked
// first so that memcmp never reads past the shorter vector.
bool Identical(const Trace& a, const Trace& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].size() != b[i].size() || std::memcmp(a[i].data(), b[i].data(), a[i].size() * sizeof(float)) != 0) return false;
  return true;
}

}  // namespace

TEST(World, TheSameThrowMovesEveryBodyTheSameWayEveryStep) {
  const int frames = 180;
  TestEngine first, second;
  for (TestEngine* t : {&first, &second}) {
    (*t)->RegisterScene("throw", BuildThrow);
    ASSERT_TRUE((*t)->LoadSceneImmediately("throw"));
  }
  const Trace a = Record(first, frames);
  const Trace b = Record(second, frames);
  // Ten pins and the ball, seven floats each: 77. The floor and walls have no Rigidbody and are
  // not recorded.
  ASSERT_EQ(a.front().size(), 11u * 7u);
  // Two worlds standing still would also be identical, so motion is checked first.
  EXPECT_NE(a.front(), a.back()) << "nothing moved";
  EXPECT_TRUE(Identical(a, b)) << "two engines disagree";

  // Loading the scene again starts from a clean world.
  ASSERT_TRUE(first->LoadSceneImmediately("throw"));
  EXPECT_TRUE(Identical(a, Record(first, frames))) << "a reloaded scene runs differently";
}

TEST(World, SubStepsKeepTheirRateWhateverTheFrameRate) {
  // Bullet integrates velocity, then position, each sub-step; after time T
  // in sub-steps of h a body has fallen g·T·(T + h)/2.
  struct Case {
    float substepRate;
    float frame;
    // The step is cut into equal parts no longer than the rate allows: 240 Hz gives 4.8, rounded
    // up to 5 parts of 0.004 s; 60 Hz gives 1.2, so 2 parts of 0.01 s.
    float substep;  // what a 0.02 s step is cut into
  };
  const Case cases[] = {
      {240.0f, 1.0f / 60.0f, 0.004f},  {240.0f, 1.0f / 30.0f, 0.004f}, {240.0f, 1.0f / 144.0f, 0.004f},
      {60.0f, 1.0f / 60.0f, 0.01f},    {1000.0f, 1.0f / 60.0f, 0.001f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.substepRate << " Hz, frames of " << c.frame << " s");
    TestEngine t;
    t->System<PhysicsWorld>().SetSubstepRate(c.substepRate);
    auto* body = MakeBall(*t, {0.0f, 0.0f, 0.0f})->GetComponent<Rigidbody>();
    // The small slack absorbs float rounding in the summed steps.
    ASSERT_TRUE(t.RunUntil([&] { return t->time.fixedTime >= 1.0f - 1e-4f; }, 2.0f, c.frame));
    // Read back rather than taken as 1, since a long frame can run more than one fixed step.
    const float T = t->time.fixedTime;
    // The ball starts at y = 0 with no floor, so its height is the distance fallen. With gravity
    // -9.80665 and T = 1, h = 0.004 gives -4.923 and h = 0.01 gives -4.952.
    EXPECT_NEAR(body->position().y, t->System<PhysicsWorld>().gravity().y * T * (T + c.substep) / 2.0f, 0.02f);
  }
}

TEST(World, TheScaleSetsGravityAndTheSlowestMeetingThatBounces) {
  {
    Engine bare;
    EXPECT_EQ(bare.System<PhysicsWorld>().settings().unitsPerMetre, 1.0f) << "metres unless told otherwise";
    EXPECT_FLOAT_EQ(bare.System<PhysicsWorld>().gravity().y, -9.80665f);
  }
  struct Case {
    float unitsPerMetre;
    bool bounces;  // meeting at 100 units/s: 0.2 m/s is 0.2 units/s in metres, 200 at 1000 units a metre
  };
  const Case cases[] = {{1.0f, true}, {1000.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unitsPerMetre);
    TestEngine t;
    auto& world = t->System<PhysicsWorld>();
    PhysicsSettings settings;
    settings.unitsPerMetre = c.unitsPerMetre;
    world.SetSettings(settings);
    EXPECT_FLOAT_EQ(world.gravity().y, -PhysicsSettings::kStandardGravity * c.unitsPerMetre);
    // Has to follow SetSettings, which sets gravity from the scale.
    world.SetGravity(glm::vec3(0.0f));  // the meeting speed alone decides
    MakeFloor(*t)->GetComponent<Collider>()->SetBounciness(1.0f);
    GameObject* ball = MakeBall(*t, {0.0f, Pindrake::kBallRadius + 1.0f, 0.0f});
    ball->GetComponent<Collider>()->SetBounciness(1.0f);
    ball->GetComponent<Rigidbody>()->SetVelocity({0.0f, -100.0f, 0.0f});
    // The gap of 1 unit closes in about 0.01 s, which leaves plenty of time for the rebound.
    t.RunFor(0.3f);
    const float up = ball->GetComponent<Rigidbody>()->velocity().y;
    if (c.bounces) EXPECT_GT(up, 50.0f);
    else EXPECT_LT(up, 5.0f) << "only pushed out of the floor";
  }
}

TEST(World, LoadingASceneEmptiesTheWorld) {
  TestEngine t;
  t->RegisterScene("lane", [](Engine& e) {
    MakeFloor(e);
    MakeRack(e, {0.0f, 0.0f, -50.0f});
  });
  t->RegisterScene("empty", [](Engine&) {});
  ASSERT_TRUE(t->LoadSceneImmediately("lane"));
  t.Frames(3);
  auto& world = t->System<PhysicsWorld>();
  // The floor counts here as well as the ten pins.
  EXPECT_EQ(world.bodyCount(), 11u);
  ASSERT_TRUE(t->LoadSceneImmediately("empty"));
  EXPECT_EQ(world.bodyCount(), 0u);
  RaycastHit hit;
  EXPECT_FALSE(world.Raycast({{0.0f, 100.0f, -50.0f}, {0.0f, -1.0f, 0.0f}}, hit));
  t.Frames(3);
}

// More resting contacts than Bullet's pools hold: the rest come from the heap
// and hold as well as the pooled ones.
TEST(World, MoreContactsThanThePoolsHoldStillHold) {
  // Each ball resting on the floor needs its own contact, so the count has to exceed both pool
  // sizes.
  constexpr int kBalls = BulletWorld::kAlgorithmPoolSize + 88;
  static_assert(kBalls > BulletWorld::kManifoldPoolSize);
  constexpr int kPerRow = 25;
  // Three radii between centres leave a gap of one radius, so neighbours do not touch.
  const float spacing = Pindrake::kBallRadius * 3.0f;
  TestEngine t;
  t->RegisterScene("crowd", [&](Engine& e) {
    MakeFloor(e, 0.0f, {spacing * (kPerRow + 2), 20.0f, spacing * (kBalls / kPerRow + 3)});
    for (int i = 0; i < kBalls; ++i)
      MakeBall(e, {spacing * (float(i % kPerRow) - kPerRow * 0.5f), Pindrake::kBallRadius + 0.5f,
                   spacing * (float(i / kPerRow) - float(kBalls / kPerRow) * 0.5f)});
  });
  ASSERT_TRUE(t->LoadSceneImmediately("crowd"));
  t.Frames(30);
  int resting = 0;
  for (auto* body : t->FindObjectsOfType<Rigidbody>())
    if (std::abs(body->position().y - Pindrake::kBallRadius) < 0.2f) ++resting;
  // A resting centre sits one radius up. The 0.2 band leaves out sunken balls and also any still
  // at their starting height, 0.5 above rest.
  EXPECT_EQ(resting, kBalls) << "some balls sank through the floor";
}
