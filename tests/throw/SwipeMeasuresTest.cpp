/*
 * Checks the geometry used to judge a swipe, with tables of points and expected values: its length
 * along the steps, the signed distance of a point from the chord, and the depth of its bend. The
 * functions work on plain points, so no engine is needed.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/throw/SwipeMeasures.h"

using namespace Pindrake::SwipeMeasures;

TEST(SwipeMeasures, TotalDistanceSumsTheSteps) {
  struct Case {
    std::vector<glm::vec2> points;
    float total;
  };
  // The step from (0, 0) to (30, 40) is 50 long and the next one 100, which gives 150.
  const Case cases[] = {
      {{}, 0.0f},
      {{{5, 5}}, 0.0f},
      {{{0, 0}, {0, 300}}, 300.0f},
      {{{0, 0}, {30, 40}, {30, 140}}, 150.0f},
      {{{0, 0}, {0, 100}, {0, 0}}, 200.0f},  // back and forth counts twice
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(TotalDistanceOfPoints(c.points), c.total);
}

TEST(SwipeMeasures, DistanceFromChordIsPositiveToTheRightOfAnUpwardSwipe) {
  struct Case {
    glm::vec2 p, s, e;
    float distance;
  };
  // On the diagonal chord the point (0, 10) is half the diagonal of a 10 by 10 square away, the
  // root of 50.
  const Case cases[] = {
      {{10, 50}, {0, 0}, {0, 100}, 10.0f},
      {{-10, 50}, {0, 0}, {0, 100}, -10.0f},
      {{0, 50}, {0, 0}, {0, 100}, 0.0f},
      {{0, 10}, {0, 0}, {10, 10}, -7.0710678f},  // left of a diagonal chord
      {{5, 5}, {0, 0}, {0, 0}, 0.0f},            // no chord, no distance
      {{10, 50}, {0, 100}, {0, 0}, -10.0f},      // a downward chord flips the sign
  };
  for (const auto& c : cases) EXPECT_NEAR(FindDistanceFromSwipeLine(c.p, c.s, c.e), c.distance, 1e-4f);
}

TEST(SwipeMeasures, CurveDepthIsTheFarthestPointWithItsSide) {
  struct Case {
    const char* what;
    std::vector<glm::vec2> points;
    float depth;
  };
  // Depth is measured from the line between the first and last points: 140 - 100 = 40 to the
  // right.
  const Case cases[] = {
      {"straight", {{100, 0}, {100, 200}, {100, 400}}, 0.0f},
      {"bows right", {{100, 0}, {130, 150}, {140, 200}, {120, 300}, {100, 400}}, 40.0f},
      {"bows left", {{100, 0}, {60, 200}, {80, 300}, {100, 400}}, -40.0f},
      {"equal bends: the first wins", {{0, 0}, {-20, 100}, {20, 200}, {0, 300}}, -20.0f},
      {"no points", {}, 0.0f},
  };
  for (const auto& c : cases) EXPECT_NEAR(FindCurveDepth(c.points), c.depth, 1e-4f) << c.what;
}
