/*
 * Checks what the physics world's ray queries hit, where, and with which normal. The scenes hold a
 * few boxes, balls and a capsule whose surfaces can be worked out by hand, and the rays are either
 * written out or built by ScreenRay from a camera and a pixel. Raycast yields one hit and
 * RaycastAll a sorted list, while RaycastScenery is held against Raycast on rays that meet only
 * fixed boxes. No frame is run, so the queries must see colliders as soon as they exist.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/throw/PinGeometry.h"
#include "physics/PhysicsScene.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace physics_test;
using testing_support::TestEngine;

namespace {

// The ray from a perspective camera at `eye` looking at `target` through a
// pixel (origin bottom left, y up) of a width × height screen.
Ray ScreenRay(const glm::vec3& eye, const glm::vec3& target, float fovDegrees, glm::vec2 screen, glm::vec2 pixel) {
  const glm::vec3 forward = glm::normalize(target - eye);
  // The camera must not look straight up or down: the cross product would then be zero and could
  // not be normalized.
  const glm::vec3 right = glm::normalize(glm::cross(forward, glm::vec3(0, 1, 0)));
  const glm::vec3 up = glm::cross(right, forward);
  const float halfHeight = std::tan(glm::radians(fovDegrees) / 2.0f);
  // Maps the screen to -1..1 on both axes; the middle pixel, 270 of 540, becomes 0 and adds
  // nothing to the forward direction.
  const glm::vec2 ndc = 2.0f * pixel / screen - 1.0f;
  // The field of view is the vertical one, so the sideways part is scaled by width over height,
  // here 540 / 960 = 0.5625.
  const glm::vec3 direction = forward + ndc.x * halfHeight * (screen.x / screen.y) * right + ndc.y * halfHeight * up;
  return {eye, glm::normalize(direction)};
}

}  // namespace

TEST(Raycast, ARayFromTheCameraThroughAScreenPointHitsWhatIsUnderIt) {
  TestEngine t;
  MakeFloor(*t);
  GameObject* ball = MakeBall(*t, {0.0f, Pindrake::kBallRadius, 0.0f});
  ball->GetComponent<Rigidbody>()->SetIsKinematic(true);
  MakeBox(*t, "Crate", {30.0f, 5.0f, 0.0f}, {10.0f, 10.0f, 10.0f});
  const glm::vec3 eye(0.0f, 40.0f, 80.0f), lookAt(0.0f, Pindrake::kBallRadius, 0.0f);
  const glm::vec2 screen(540.0f, 960.0f);

  struct Case {
    glm::vec2 pixel;
    const char* expected;  // object name, or "" for nothing
  };
  // The camera looks down by less than 27 degrees, as it is 40 up and 80 back and aims above the
  // floor. Pixel 950 lies about 29 degrees above the line of sight, so that ray climbs and never
  // meets the floor.
  const Case cases[] = {
      {{270.0f, 480.0f}, "Ball"},   // straight at the ball
      {{270.0f, 200.0f}, "Floor"},  // below it, nearer the camera
      {{270.0f, 950.0f}, ""},       // above the horizon
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    RaycastHit hit;
    const Ray ray = ScreenRay(eye, lookAt, 60.0f, screen, c.pixel);
    const bool any = t->System<PhysicsWorld>().Raycast(ray, hit);
    ASSERT_EQ(any, c.expected[0] != '\0');
    if (!any) continue;
    EXPECT_EQ(hit.gameObject->name(), c.expected);
    // The ray's direction has unit length, so the distance along it equals the real distance from
    // the eye.
    EXPECT_NEAR(glm::length(hit.point - eye), hit.distance, 1e-3f);
    EXPECT_LT(glm::dot(hit.normal, ray.direction), 0.0f) << "the normal faces the ray";
  }

  // The scenery alone: straight through the ball to the floor behind it.
  RaycastHit scenery;
  const Ray atBall = ScreenRay(eye, lookAt, 60.0f, screen, {270.0f, 480.0f});
  ASSERT_TRUE(t->System<PhysicsWorld>().RaycastScenery(atBall, scenery, 1000.0f, false));
  EXPECT_EQ(scenery.gameObject->name(), "Floor");
  EXPECT_EQ(scenery.rigidbody, nullptr);
  // A hit farther away than the ball's centre proves that the ray went through the ball and did
  // not stop at its surface.
  EXPECT_GT(scenery.distance, glm::length(lookAt - eye));

  // Aim at the crate's near face, from the side.
  RaycastHit hit;
  ASSERT_TRUE(t->System<PhysicsWorld>().Raycast({{100.0f, 5.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}}, hit));
  EXPECT_EQ(hit.gameObject->name(), "Crate");
  // The crate reaches from x = 25 to 35, so a ray from 100 meets it at 35 after 65 units, on a
  // face that looks back along +x.
  EXPECT_NEAR(hit.point.x, 35.0f, 0.05f);
  EXPECT_NEAR(hit.distance, 65.0f, 0.05f);
  EXPECT_NEAR(hit.normal.x, 1.0f, 1e-3f);

  // The scenery's own ray test of boxes meets them where the general one does
  // (to its tolerance), head on and at a slant, inside its reach or not at all.
  struct Slant {
    Ray ray;
    float reach;
  };
  // The first ray meets the crate's side and the second comes down on its top near x = 26.7. The
  // last two drop from 50 above the floor: a reach of 1000 gets there, a reach of 20 does not, and
  // then both queries must report a miss.
  const Slant slants[] = {{{{100.0f, 5.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}}, 1000.0f},
                          {{{60.0f, 20.0f, 2.0f}, glm::normalize(glm::vec3(-1.0f, -0.3f, -0.1f))}, 1000.0f},
                          {{{0.0f, 50.0f, 30.0f}, {0.0f, -1.0f, 0.0f}}, 1000.0f},
                          {{{0.0f, 50.0f, 30.0f}, {0.0f, -1.0f, 0.0f}}, 20.0f}};
  for (const Slant& s : slants) {
    RaycastHit general, scenery;
    const bool any = t->System<PhysicsWorld>().Raycast(s.ray, general, s.reach);
    ASSERT_EQ(t->System<PhysicsWorld>().RaycastScenery(s.ray, scenery, s.reach, false), any);
    if (!any) continue;
    EXPECT_EQ(scenery.collider, general.collider);
    EXPECT_NEAR(scenery.distance, general.distance, 0.01f);
    // A dot product above 0.9999 keeps the two normals within about 0.8 degrees of each other.
    EXPECT_GT(glm::dot(scenery.normal, general.normal), 0.9999f);
  }
}

TEST(Raycast, RaycastAllReturnsEveryColliderNearestFirst) {
  TestEngine t;
  // The centres lie at z = -20, -40 and -60 and each box is 4 deep, so the near faces are 18, 38
  // and 58 units from the ray's start. The zone, 6 deep around -30, begins at 27, between the
  // first two.
  for (int i = 0; i < 3; ++i) MakeBox(*t, "Box" + std::to_string(i), {0.0f, 0.0f, -20.0f * float(i + 1)}, glm::vec3(4.0f));
  GameObject* zone = MakeBox(*t, "Zone", {0.0f, 0.0f, -30.0f}, glm::vec3(6.0f));
  zone->GetComponent<Collider>()->SetIsTrigger(true);
  auto& world = t->System<PhysicsWorld>();
  const Ray ray{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}};

  struct Case {
    float maxDistance;
    bool triggers;
    std::vector<std::string> names;
  };
  // A limit of 40 still reaches Box1's face at 38 but not Box2's at 58, and a limit of 10 ends
  // before the first face at 18.
  const Case cases[] = {
      {1000.0f, true, {"Box0", "Zone", "Box1", "Box2"}},
      {1000.0f, false, {"Box0", "Box1", "Box2"}},
      {40.0f, true, {"Box0", "Zone", "Box1"}},
      {10.0f, true, {}},
  };
  // Outlives the loop on purpose: a query that added to the list without emptying it would show
  // names from the case before, above all in the last case, which expects none.
  std::vector<RaycastHit> kept;
  for (const Case& c : cases) {
    std::vector<std::string> names;
    float previous = 0.0f;
    for (const RaycastHit& h : world.RaycastAll(ray, c.maxDistance, c.triggers)) {
      names.push_back(h.gameObject->name());
      EXPECT_GE(h.distance, previous);
      previous = h.distance;
    }
    EXPECT_EQ(names, c.names) << "max " << c.maxDistance << " triggers " << c.triggers;
    // Into one list kept across the cases: filled afresh each time.
    world.RaycastAll(ray, kept, c.maxDistance, c.triggers);
    std::vector<std::string> keptNames;
    for (const RaycastHit& h : kept) keptNames.push_back(h.gameObject->name());
    EXPECT_EQ(keptNames, c.names) << "kept list, max " << c.maxDistance << " triggers " << c.triggers;
  }
}

TEST(Raycast, ShapesAreSizedByTheirObjectsScale) {
  TestEngine t;
  GameObject* slab = MakeBox(*t, "Slab", {0.0f, 0.0f, -100.0f}, glm::vec3(1.0f));
  // The box itself is one unit wide, so its size comes from the scale alone: it reaches 20, 1 and
  // 5 from its centre. The ray at z = -104 is therefore still inside its edge at -105.
  slab->SetLocalScale({40.0f, 2.0f, 10.0f});
  GameObject* log = t->CreateObject("Log");
  log->SetPosition({0.0f, 0.0f, 100.0f});
  // The tip lies at x = 30 and the straight part ends 5 before it, so at x = 20 the surface is a
  // full radius of 5 above the axis.
  log->AddComponent<CapsuleCollider>(5.0f, 60.0f, Axis::X);  // 60 long, caps included
  GameObject* ball = t->CreateObject("Ball");
  ball->SetPosition({0.0f, 0.0f, 200.0f});
  // Scale 3 times radius 2 makes a ball of radius 6, which is where the ray from +x must stop.
  ball->SetLocalScale(glm::vec3(3.0f));
  ball->AddComponent<SphereCollider>(2.0f);
  auto& world = t->System<PhysicsWorld>();

  struct Case {
    Ray ray;
    const char* name;
    glm::vec3 point;
  };
  const Case cases[] = {
      {{{100.0f, 0.0f, -100.0f}, {-1, 0, 0}}, "Slab", {20.0f, 0.0f, -100.0f}},
      {{{0.0f, 100.0f, -104.0f}, {0, -1, 0}}, "Slab", {0.0f, 1.0f, -104.0f}},
      {{{100.0f, 0.0f, 100.0f}, {-1, 0, 0}}, "Log", {30.0f, 0.0f, 100.0f}},
      {{{20.0f, 100.0f, 100.0f}, {0, -1, 0}}, "Log", {20.0f, 5.0f, 100.0f}},
      {{{100.0f, 0.0f, 200.0f}, {-1, 0, 0}}, "Ball", {6.0f, 0.0f, 200.0f}},
  };
  for (const Case& c : cases) {
    RaycastHit hit;
    ASSERT_TRUE(world.Raycast(c.ray, hit)) << c.name;
    EXPECT_EQ(hit.gameObject->name(), c.name);
    EXPECT_LT(glm::length(hit.point - c.point), 0.05f) << c.name;
  }
}
