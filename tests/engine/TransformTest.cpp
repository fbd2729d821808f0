/*
 * Checks object transforms against values worked out by hand: Euler angles read back between 0 and
 * 360, and a child's world position, direction and scale follow from its parent.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "support/TestEngine.h"

using namespace engine;

namespace {
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Transform, EulerAnglesReadBackInZeroTo360) {
  struct Case { glm::vec3 set, expect; };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}},         {{10, 20, 30}, {10, 20, 30}},   {{0, -90, 0}, {0, 270, 0}},
      {{-5, 0, 0}, {355, 0, 0}},      {{0, 0, -30}, {0, 0, 330}},     {{0, 370, 0}, {0, 10, 0}},
      {{30, 200, 300}, {30, 200, 300}}, {{0, 180, 0}, {0, 180, 0}},
  };
  testing_support::TestEngine t;
  auto* o = t->CreateObject();
  // One object takes the rows in turn, so each set has to replace the whole rotation and not add
  // to the last one.
  for (auto& c : cases) {
    o->SetEulerAngles(c.set);
    ExpectNear(o->eulerAngles(), c.expect, 2e-3f);
  }
}

TEST(Transform, HierarchyComposesPositionRotationAndScale) {
  testing_support::TestEngine t;
  auto* parent = t->CreateObject("parent");
  parent->SetPosition({10, 0, 0});
  parent->SetEulerAngles({0, 90, 0});
  parent->SetLocalScale({2, 2, 2});
  auto* child = t->CreateObject("child", parent);
  // The parent's scale makes this offset 2 units long, and its position adds 10, which gives x 12.
  child->SetLocalPosition({0, 0, 1});
  // +y by 90 turns local +z into world +x.
  ExpectNear(child->position(), {12, 0, 0});
  ExpectNear(child->forward(), {1, 0, 0});
  // Lies 5 above the parent; divided by the scale of 2 that is 2.5 in local units, and the turn
  // about y leaves the height alone.
  child->SetPosition({10, 5, 0});
  ExpectNear(child->localPosition(), {0, 2.5f, 0});
  // Reparenting with world position kept.
  child->SetParent(nullptr);
  ExpectNear(child->position(), {10, 5, 0});
  ExpectNear(child->lossyScale(), {2, 2, 2});
  EXPECT_EQ(parent->childCount(), 0);
}
