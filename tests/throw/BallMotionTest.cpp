// How the thrown ball moves on the real lane: an even pace along its path and
// through the hand-off to the physics, the roll once it is free among the
// pins, and a lane surface that differs from ball to ball.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "LaneTestScene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/scenes/LaneSceneValues.h"
#include "game/throw/BowlingBallController.h"
#include "game/throw/LaneSurface.h"
#include "game/throw/ThrowSceneValues.h"

using Pindrake::SwipeDirection;
using lane_tests::LaneScene;

namespace {

constexpr float kRelease = Pindrake::ThrowSceneValues::kReleaseSpeed;

// Frames of 1/60 s and physics steps of 1/50 s meet again every tenth of a
// second: the ball's pace is judged over such windows.
constexpr int kWindowFrames = 6;

}  // namespace

TEST(BallMotion, PaceStaysEvenFromReleaseThroughTheHandOffToThePins) {
  struct Case { float x, angle; SwipeDirection direction; };
  const Case cases[] = {{0.0f, 0.0f, SwipeDirection::Straight},
                        {2.0f, -5.0f, SwipeDirection::RightToLeft},
                        {-12.0f, 18.0f, SwipeDirection::RightToLeft}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "x " << c.x << " angle " << c.angle);
    LaneScene s(false);
    s.Throw(c.x, c.angle, c.direction);
    std::vector<float> speeds;
    glm::vec3 last = s.lane.ball->position();
    // Windows that end before the ball reaches the first pins.
    while (s.lane.ball->position().z > Pindrake::lane::kHeadPinZ + 50.0f && speeds.size() < 40) {
      s.t.Frames(kWindowFrames);
      const glm::vec3 p = s.lane.ball->position();
      speeds.push_back(std::hypot(p.x - last.x, p.z - last.z) / (kWindowFrames * testing_support::kFrame));
      last = p;
    }
    ASSERT_GT(speeds.size(), 10u);
    // The first window holds the launch itself.
    float biggestChange = 0.0f;
    for (size_t i = 2; i < speeds.size(); ++i)
      biggestChange = std::max(biggestChange, std::abs(speeds[i] - speeds[i - 1]));
    // The path keeps its pace to its end (a hook's gathers a little as its
    // bend opens), the exit impulse carries it on, and the lane and the air
    // then take a little off.
    EXPECT_LT(biggestChange, 0.06f * kRelease) << testing::PrintToString(speeds);
    EXPECT_GT(speeds.back(), 0.85f * kRelease) << "the ball keeps most of its release speed to the pins";
    EXPECT_LT(speeds.back(), 1.01f * kRelease);
  }
}

TEST(BallMotion, AmongThePinsTheBallRollsAtThePaceItTravels) {
  LaneScene s(false);
  s.Throw(0.0f, 0.0f);
  ASSERT_TRUE(s.t.RunUntil([&] { return s.ball->beforePins(); }, 4.0f));
  const auto* body = s.lane.ball->GetComponent<engine::Rigidbody>();
  const float radius = s.lane.ball->GetComponent<engine::SphereCollider>()->radius();
  const glm::vec3 v = body->velocity();
  const glm::vec3 rolling = glm::cross(glm::vec3(0, 1, 0), glm::vec3(v.x, 0.0f, v.z)) / radius;
  const glm::vec3 w = body->angularVelocity();
  ASSERT_GT(glm::length(rolling), 1.0f);
  EXPECT_NEAR(glm::length(w) / glm::length(rolling), 1.0f, 0.15f);
  EXPECT_GT(glm::dot(glm::normalize(w), glm::normalize(rolling)), 0.95f) << "turning forwards, not back";
}

TEST(LaneSurface, FrictionChangesFromBallToBallAroundADrierBackEnd) {
  auto draw = [](unsigned seed) {
    LaneScene s(false, seed);
    auto* surface = s.t->FindObjectOfType<Pindrake::LaneSurface>();
    std::vector<std::pair<float, float>> out;
    for (int ball = 0; ball < 40; ++ball) {
      s.ball->ResetBall();
      out.emplace_back(surface->front.collider->friction(), surface->backEnd.collider->friction());
    }
    return out;
  };
  const auto balls = draw(7);
  const float v = Pindrake::lane::kSurfaceVariation;
  float frontSum = 0.0f, backSum = 0.0f, backMin = 1e9f, backMax = 0.0f;
  for (const auto& [front, back] : balls) {
    EXPECT_GE(front, Pindrake::lane::kLaneFriction * (1.0f - v) - 1e-6f);
    EXPECT_LE(front, Pindrake::lane::kLaneFriction * (1.0f + v) + 1e-6f);
    EXPECT_GE(back, Pindrake::lane::kBackEndFriction * (1.0f - v) - 1e-6f);
    EXPECT_LE(back, Pindrake::lane::kBackEndFriction * (1.0f + v) + 1e-6f);
    frontSum += front, backSum += back;
    backMin = std::min(backMin, back), backMax = std::max(backMax, back);
  }
  EXPECT_GT(backSum, frontSum) << "the back end is drier than the oiled front";
  EXPECT_GT(backMax - backMin, Pindrake::lane::kBackEndFriction * v) << "no two balls find quite the same lane";
  EXPECT_EQ(draw(7), balls) << "a seeded run finds the same lane again";
  EXPECT_NE(draw(8), balls);
}

TEST(LaneSurface, AHookComesBackFurtherOnADrierBackEnd) {
  // The same medium hook on a back end a quarter over and a quarter under its mean grip.
  auto arrivesAt = [](float grip) {
    LaneScene s(false);
    auto* surface = s.t->FindObjectOfType<Pindrake::LaneSurface>();
    surface->backEnd.collider->SetFriction(surface->backEnd.meanFriction * grip);
    s.Throw(-1.0f, 12.0f, SwipeDirection::LeftToRight);
    s.t.RunUntil([&] { return s.lane.ball->position().z < Pindrake::lane::kHeadPinZ + 20.0f; }, 4.0f);
    return s.lane.ball->position().x;
  };
  const float dry = arrivesAt(1.25f), oily = arrivesAt(0.75f), average = arrivesAt(1.0f);
  // Bent left to right, the ball bows out to the bowler's right (-x) and
  // comes back towards +x.
  EXPECT_GT(dry, average);
  EXPECT_GT(average, oily);
  EXPECT_GT(dry - oily, 1.0f) << "a board or so between the two";
  // The grip also turns the ball as it leaves its path, which widens this a
  // little; still under three boards (1.23 units each) either way.
  EXPECT_LT(dry - oily, 7.0f) << "never a different line";
}
