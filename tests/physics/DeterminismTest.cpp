/*
 * Checks that the simulation repeats itself to the last bit. The same scene, a ball driven between
 * two walls into a rack, is loaded into two separate engines, and the pose of every Rigidbody is
 * recorded after each frame. The recordings must match each other, and a reload of the scene in
 * the first engine must produce the same one again.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game/throw/PinGeometry.h"
#include "physics/PhysicsScene.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace physics_test;
using testing_support::TestEngine;

namespace {

// Every body's pose after every frame of a ball going into a rack.
using Trace = std::vector<std::vector<float>>;

void BuildThrow(Engine& e) {
  MakeFloor(e);
  MakeBox(e, "LeftWall", {40.0f, 10.0f, -100.0f}, {4.0f, 20.0f, 200.0f});
  MakeBox(e, "RightWall", {-40.0f, 10.0f, -100.0f}, {4.0f, 20.0f, 200.0f});
  MakeRack(e, {0.0f, 0.0f, -100.0f});
  auto* ball = MakeBall(e, {-2.0f, Pindrake::kBallRadius, 0.0f})->GetComponent<Rigidbody>();
  ball->AddForce({0.3f, 0.0f, -3000.0f}, ForceMode::Impulse);
}

Trace Record(TestEngine& t, int frames) {
  Trace trace;
  for (int f = 0; f < frames; ++f) {
    t.Frames(1);
    std::vector<float> poses;
    // Poses are stored in the order in which the search returns the bodies, so a match also
    // depends on that order being repeatable.
    for (auto* body : t->FindObjectsOfType<Rigidbody>()) {
      const glm::vec3 p = body->position();
      const glm::quat q = body->rotation();
      poses.insert(poses.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z});
    }
    trace.push_back(std::move(poses));
  }
  return trace;
}

// Comparing bytes allows no tolerance: even 0.0 and -0.0 count as different.
bool Identical(const Trace& a, const Trace& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].size() != b[i].size() || std::memcmp(a[i].data(), b[i].data(), a[i].size() * sizeof(float)) != 0) return false;
  return true;
}

}  // namespace

TEST(Determinism, TheSameThrowMovesEveryBodyTheSameWayEveryStep) {
  const int frames = 180;
  TestEngine first, second;
  for (TestEngine* t : {&first, &second}) {
    (*t)->RegisterScene("throw", BuildThrow);
    ASSERT_TRUE((*t)->LoadSceneImmediately("throw"));
  }
  const Trace a = Record(first, frames);
  const Trace b = Record(second, frames);
  // Ten pins and a ball with seven floats each make 77; the floor and walls have no Rigidbody and
  // do not appear.
  ASSERT_EQ(a.front().size(), 11u * 7u);
  EXPECT_NE(a.front(), a.back()) << "nothing moved";
  EXPECT_TRUE(Identical(a, b)) << "two engines disagree";

  // Loading the scene again starts from a clean world.
  ASSERT_TRUE(first->LoadSceneImmediately("throw"));
  EXPECT_TRUE(Identical(a, Record(first, frames))) << "a reloaded scene runs differently";
}
