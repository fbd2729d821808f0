/*
 * Checks the ball's path as plain arithmetic: static functions take a swipe direction, an aim
 * angle, a ball and start position and an aim vector, and their results are compared with worked
 * numbers. No scene or ball object is built, so the tests share only constants and can run in any
 * order. A curved swipe gets its width from the angle, a factor from direction, width and angle,
 * and six nodes plus an exit rotation from that factor. A straight or absent swipe ignores the
 * angle and steps evenly along the aim vector instead.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "game/throw/BowlingBallSplineController.h"

using namespace Pindrake;
using Path = BowlingBallSplineController;

namespace {
// With the ball on the start point, node 0 is the origin, so the expected x values below are pure
// curve offsets.
const glm::vec3 kBall{0.0f, 5.0f, 0.0f};
const glm::vec3 kStart{0.0f, 5.0f, 0.0f};
// The throw vector points along -z, while the nodes measure distance down the lane as positive z.
const glm::vec3 kDownLane{0.0f, 0.0f, -1.0f};
}  // namespace

TEST(PathLayout, CurvedNodesFollowTheWidthOfTheAimAngle) {
  struct Case {
    SwipeDirection direction;
    float theta;
    CurveWidth width;
    // The factor scales the sideways offsets of the width's curve but not its distances. Medium
    // offsets of 13, 18, 17, 12 and 6 times 1.12 give 14.56, 20.16, 19.04, 13.44 and 6.72.
    float factor;
    std::array<float, 5> x;
    std::array<float, 5> z;
    // Scaled by the same factor, so medium's -4 becomes -4.48 at 1.12 and +1.28 at -0.32.
    float exitRotation;
  };
  const Case cases[] = {
      {SwipeDirection::LeftToRight, 20, CurveWidth::Wide, 1.0f, {18, 30, 34, 32, 26}, {130, 260, 390, 520, 670}, -16},
      {SwipeDirection::LeftToRight, 12, CurveWidth::Medium, 1.12f, {14.56f, 20.16f, 19.04f, 13.44f, 6.72f},
       {130, 260, 390, 520, 650}, -4.48f},
      {SwipeDirection::LeftToRight, 0, CurveWidth::Low, 0.4f, {2.4f, 4, 3.6f, 2.4f, 1.2f}, {130, 260, 390, 520, 650},
       -0.8f},
      // Aimed the other way the factor turns negative and the bulge swaps sides.
      {SwipeDirection::LeftToRight, -12, CurveWidth::Medium, -0.32f, {-4.16f, -5.76f, -5.44f, -3.84f, -1.92f},
       {130, 260, 390, 520, 650}, 1.28f},
      // The mirror of the 12 degree left-to-right curve.
      {SwipeDirection::RightToLeft, -12, CurveWidth::Medium, 1.12f, {-14.56f, -20.16f, -19.04f, -13.44f, -6.72f},
       {130, 260, 390, 520, 650}, 4.48f},
      {SwipeDirection::RightToLeft, -20, CurveWidth::Wide, 1.0f, {-18, -30, -34, -32, -26}, {130, 260, 390, 520, 670},
       16},
      {SwipeDirection::RightToLeft, 0, CurveWidth::Low, 0.4f, {-2.4f, -4, -3.6f, -2.4f, -1.2f},
       {130, 260, 390, 520, 650}, 0.8f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(ToString(c.direction)) + " theta " + std::to_string(c.theta));
    EXPECT_EQ(Path::CalculateThrowWidth(c.theta), c.width);
    EXPECT_NEAR(Path::CurveFactor(c.direction, c.width, c.theta), c.factor, 1e-5f);
    const auto layout = Path::LayOutPath(c.direction, c.theta, kBall, kStart, kDownLane);
    EXPECT_EQ(layout.direction, c.direction);
    EXPECT_EQ(layout.width, c.width);
    EXPECT_EQ(layout.nodes[0], glm::vec3(0, 0, 0));
    // The tables start at node 1, hence k - 1.
    for (size_t k = 1; k < 6; ++k) {
      EXPECT_NEAR(layout.nodes[k].x, c.x[k - 1], 1e-4f) << "node " << k;
      EXPECT_EQ(layout.nodes[k].y, 0.0f);
      EXPECT_EQ(layout.nodes[k].z, c.z[k - 1]) << "node " << k;
    }
    EXPECT_NEAR(layout.exitRotation, c.exitRotation, 1e-4f);
  }
}

TEST(PathLayout, CurvedOffsetsStartFromTheBall) {
  const glm::vec3 ball{-6.0f, 5.0f, 3.0f};
  const auto layout = Path::LayOutPath(SwipeDirection::LeftToRight, 20, ball, kStart, kDownLane);
  EXPECT_EQ(layout.nodes[0], glm::vec3(-6, 0, 3));
  // The offset of 34 is added to the ball's x of -6, giving 28.
  EXPECT_NEAR(layout.nodes[3].x, -6.0f + 34.0f, 1e-4f);
  EXPECT_EQ(layout.nodes[3].z, 390.0f);  // the curve's distances are fixed
}

TEST(PathLayout, ALaneThatGripsMoreBringsTheHookBackFurtherTowardsItsEnd) {
  for (auto direction : {SwipeDirection::LeftToRight, SwipeDirection::RightToLeft}) {
    const auto average = Path::LayOutPath(direction, 12, kBall, kStart, kDownLane);
    const auto drier = Path::LayOutPath(direction, 12, kBall, kStart, kDownLane, 1.5f);
    const float back = direction == SwipeDirection::LeftToRight ? -1.0f : 1.0f;  // the way the bend returns
    EXPECT_EQ(drier.nodes[0], average.nodes[0]);
    for (size_t k = 1; k < 6; ++k) {
      const float along = float(k) / 5.0f;
      // The extra grows with the square of the distance: 0.06 at node 1, 0.96 at node 4 and the
      // full 1.5 at node 5. Its sign follows the swipe direction.
      EXPECT_NEAR(drier.nodes[k].x - average.nodes[k].x, back * 1.5f * along * along, 1e-4f) << "node " << k;
      EXPECT_EQ(drier.nodes[k].z, average.nodes[k].z);
    }
    // It leaves heading the way the extra carried it over the last stretch
    // (a turn of -16 degrees heads a left-to-right hook back towards -x).
    const float extraOverLast = (drier.nodes[5].x - average.nodes[5].x) - (drier.nodes[4].x - average.nodes[4].x);
    const float lastStretch = drier.nodes[5].z - drier.nodes[4].z;
    // Between nodes 4 and 5 the extra grows by 0.54 over 130 of lane, which turns the exit by
    // about 0.24 degrees.
    EXPECT_NEAR(drier.exitRotation - average.exitRotation, glm::degrees(std::atan(extraOverLast / lastStretch)), 1e-4f);
  }
  // A straight ball has no hook for the lane to work on.
  const auto straight = Path::LayOutPath(SwipeDirection::Straight, 0, kBall, kStart, kDownLane, 1.5f);
  EXPECT_EQ(straight.nodes[5], Path::LayOutPath(SwipeDirection::Straight, 0, kBall, kStart, kDownLane).nodes[5]);
}

TEST(PathLayout, WidthByAngleMagnitude) {
  struct Case {
    float theta;
    CurveWidth width;
  };
  // The limits belong to the narrower width: exactly 10 is still low and exactly 15 still medium.
  // The sign of the angle plays no part.
  const Case cases[] = {{0, CurveWidth::Low},       {5, CurveWidth::Low},     {10, CurveWidth::Low},
                        {10.01f, CurveWidth::Medium}, {15, CurveWidth::Medium}, {15.01f, CurveWidth::Wide},
                        {-15.01f, CurveWidth::Wide},  {-11, CurveWidth::Medium}, {-20, CurveWidth::Wide}};
  for (const auto& c : cases) EXPECT_EQ(Path::CalculateThrowWidth(c.theta), c.width) << c.theta;
}

TEST(PathLayout, StraightPathRunsAlongTheAimWhateverTheAngle) {
  struct Case {
    SwipeDirection direction;
    float theta;
    float aimDegrees;  // the aim line's yaw that gives the throw vector
  };
  const Case cases[] = {{SwipeDirection::Straight, 0, 0},
                        {SwipeDirection::Straight, 20, 0},
                        {SwipeDirection::None, -15, 0},
                        {SwipeDirection::Straight, 7, 10},
                        {SwipeDirection::None, 0, -20}};
  const glm::vec3 ball{2.5f, 5.0f, 4.0f};
  const glm::vec3 start{0.0f, 5.0f, 1.0f};
  for (const auto& c : cases) {
    const float a = glm::radians(c.aimDegrees);
    // Node k is the ball's offset minus 120 * k * v. At 10 degrees node 5 lies near x = 2.5 +
    // 104.2 and z = 3 + 590.9, where 3 is the ball's z of 4 less the start's 1.
    const glm::vec3 v{-std::sin(a), 0.0f, -std::cos(a)};
    const auto layout = Path::LayOutPath(c.direction, c.theta, ball, start, v);
    EXPECT_EQ(layout.direction, SwipeDirection::Straight);
    EXPECT_EQ(layout.width, CurveWidth::None);
    EXPECT_EQ(layout.exitRotation, 0.0f);
    for (size_t k = 0; k < 6; ++k) {
      const float along = 120.0f * float(k);
      EXPECT_NEAR(layout.nodes[k].x, 2.5f + along * std::sin(a), 1e-3f) << k;
      EXPECT_EQ(layout.nodes[k].y, 0.0f);
      EXPECT_NEAR(layout.nodes[k].z, 3.0f + along * std::cos(a), 1e-3f) << k;
    }
  }
}

TEST(PathLayout, BallXIsRoundedToHundredthsHalfToEven) {
  struct Case {
    float in, out;
  };
  // 0.125, 0.375 and 0.625 are exact in binary, so they are true ties at 12.5, 37.5 and 62.5
  // hundredths and go to the even neighbours 12, 38 and 62.
  const Case cases[] = {{0.125f, 0.12f}, {0.375f, 0.38f}, {-0.125f, -0.12f}, {0.625f, 0.62f}, {1.0f, 1.0f},
                        {0.126f, 0.13f}, {-3.14159f, -3.14f}, {0.0f, 0.0f}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(Path::RoundToHundredths(c.in), c.out) << c.in;
    const auto layout = Path::LayOutPath(SwipeDirection::Straight, 0, {c.in, 0, 0}, {0, 0, 0}, kDownLane);
    EXPECT_FLOAT_EQ(layout.nodes[0].x, c.out) << c.in;
  }
}
