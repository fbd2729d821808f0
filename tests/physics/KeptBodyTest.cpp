// A body whose object is switched off waits out of the world and comes back
// as if built afresh; pins turned any way share one hull.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/throw/PinGeometry.h"
#include "physics/PhysicsScene.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace physics_test;
using testing_support::TestEngine;

namespace {

glm::quat Turn(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)); }

struct Knock {
  glm::vec3 position;
  glm::quat rotation;
};

// A pin stands, is taken off and stood again turned, then a ball hits it.
// `touchCollider` changes a collider setting to the value it has while the
// pin is off, which makes the world build the body anew.
Knock StandAgainAndHit(bool touchCollider) {
  TestEngine t;
  MakeFloor(*t);
  GameObject* pin = MakePin(*t, {0.0f, 0.0f, -60.0f});
  GameObject* ball = MakeBall(*t, {-2.0f, Pindrake::kBallRadius, 0.0f});
  t.RunFor(1.0f);
  pin->SetActive(false);
  t.RunFor(0.1f);
  if (touchCollider) {
    auto* collider = pin->GetComponent<ConvexHullCollider>();
    collider->SetFriction(collider->friction());
  }
  pin->SetPosition({0.5f, 0.0f, -60.0f});
  pin->SetRotation(Turn(37.0f));
  pin->SetActive(true);
  ball->GetComponent<Rigidbody>()->SetVelocity({0.0f, 0.0f, -300.0f});
  t.RunFor(0.8f);
  return {pin->position(), pin->rotation()};
}

}  // namespace

TEST(KeptBody, APinStoodAgainKeepsItsBodyAndAChangedOneIsBuiltAgain) {
  TestEngine t;
  MakeFloor(*t);
  GameObject* pin = MakePin(*t, {0.0f, 0.0f, -60.0f});
  auto* body = pin->GetComponent<Rigidbody>();
  auto& world = t->System<PhysicsWorld>();
  ASSERT_EQ(world.bodyCount(), 2u);
  EXPECT_EQ(body->parkedBody()->body, nullptr) << "nothing waits while the pin is in the world";

  pin->SetActive(false);
  EXPECT_EQ(world.bodyCount(), 1u);
  ASSERT_NE(body->parkedBody()->body, nullptr) << "the switched-off pin's body waits";
  const PhysicsBody* kept = body->parkedBody()->body.get();

  pin->SetActive(true);
  EXPECT_EQ(world.bodyCount(), 2u);
  EXPECT_EQ(body->parkedBody()->body, nullptr) << "the waiting body came back";
  t.RunFor(1.0f);
  EXPECT_NEAR(pin->position().y, 0.0f, 0.05f) << "it stands on the floor";

  // A collider changed while the pin is off: the kept body no longer fits.
  pin->SetActive(false);
  EXPECT_EQ(world.bodyCount(), 1u);
  ASSERT_NE(body->parkedBody()->body, nullptr);
  EXPECT_EQ(body->parkedBody()->body.get(), kept) << "the same body went aside again";
  pin->GetComponent<ConvexHullCollider>()->SetCenter({0.0f, 3.0f, 0.0f});
  pin->SetActive(true);
  EXPECT_EQ(world.bodyCount(), 2u);
  EXPECT_EQ(body->parkedBody()->body.get(), kept) << "not brought back: built again";
  t.RunFor(1.0f);
  EXPECT_NEAR(pin->position().y, -3.0f, 0.05f) << "the moved collider stands on the floor";
}

TEST(KeptBody, ABodyBroughtBackMovesAsOneBuiltAfresh) {
  const Knock kept = StandAgainAndHit(false);
  const Knock built = StandAgainAndHit(true);
  EXPECT_GT(glm::length(kept.position - glm::vec3(0.5f, 0.0f, -60.0f)), 5.0f) << "the ball knocked the pin";
  EXPECT_EQ(kept.position, built.position);
  EXPECT_EQ(kept.rotation, built.rotation);
}

TEST(KeptBody, PinsTurnedAnyWayShareOneHull) {
  TestEngine t;
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < 10; ++i) {
    GameObject* pin = MakePin(*t, {30.0f * float(i), 0.0f, -60.0f});
    pin->SetRotation(Turn(36.0f * float(i) + 7.3f));
    bodies.push_back(pin->GetComponent<Rigidbody>());
  }
  t->System<PhysicsWorld>().bodyCount();
  for (const Rigidbody* b : bodies) {
    // Exactly equal: a hull baked through each pose's own rounding differs in its last bits.
    EXPECT_EQ(b->inertiaTensor(), bodies.front()->inertiaTensor());
    EXPECT_EQ(b->centerOfMass(), bodies.front()->centerOfMass());
  }
}
