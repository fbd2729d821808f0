#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/ConvexHull.h"

using namespace engine;

namespace {

// A cube of side `side` from the origin, with one point inside it that the
// hull must drop.
std::vector<glm::vec3> Cube(float side) {
  std::vector<glm::vec3> points;
  for (int i = 0; i < 8; ++i) points.emplace_back(side * float(i & 1), side * float((i >> 1) & 1), side * float((i >> 2) & 1));
  points.emplace_back(side * 0.5f, side * 0.25f, side * 0.5f);
  return points;
}

}  // namespace

TEST(ConvexHull, EachPointSetGetsItsOwnHullHoweverOftenAndInWhateverOrderItIsAsked) {
  // More sets than a remembered few, asked in turn and again, with the same
  // number of points each: a hull answered for the wrong points shows here.
  std::vector<float> sides;
  for (int i = 0; i < 40; ++i) sides.push_back(1.0f + 0.25f * float(i));
  for (int round = 0; round < 2; ++round)
    for (float side : sides) {
      const std::vector<glm::vec3> points = Cube(side);
      const ShapeMass mass = HullMass(points);
      EXPECT_NEAR(mass.volume, side * side * side, 2e-3f * side * side * side) << "side " << side;
      EXPECT_NEAR(mass.centroid.x, 0.5f * side, 1e-3f * side);
      EXPECT_NEAR(mass.inertia[0][0], side * side / 6.0f, 2e-3f * side * side);  // a cube's, per unit mass
      const std::vector<glm::vec3> corners = HullCorners(points);
      EXPECT_EQ(corners.size(), 8u);
      for (const glm::vec3& c : corners) EXPECT_NEAR(glm::length(c - glm::vec3(0.5f * side)), 0.866f * side, 1e-3f * side);
    }
}

TEST(ConvexHull, NoPointsAndAFlatSetHaveNoVolume) {
  EXPECT_TRUE(HullCorners({}).empty());
  EXPECT_EQ(HullMass({}).volume, 0.0f);
  const ShapeMass flat = HullMass({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}});
  EXPECT_EQ(flat.volume, 0.0f);
}
