/*
 * Checks how a Rigidbody answers to impulses, steady forces, constraints, drag, gravity, kinematic
 * moves, sleep and deactivation, and how its mass properties follow from its colliders. Many tests
 * take a ball, often one floating without gravity, let some time pass and compare the outcome with
 * a formula worked by hand. Pusher and Carrier act in FixedUpdate, so their effect goes with
 * physics steps and not with frames. Tolerances cover the error of stepping; exact equality is
 * kept for values that must not change at all, such as a frozen axis.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "game/throw/PinGeometry.h"
#include "game/throw/ThrowSceneValues.h"
#include "physics/PhysicsScene.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace physics_test;
using testing_support::TestEngine;

namespace {

// A ball floating free of gravity, drag and anything to hit.
Rigidbody* FloatingBall(TestEngine& t, float mass, const glm::vec3& at = glm::vec3(0.0f)) {
  // Starts from the shared ball, so its spin limit and default angular drag remain. Spin therefore
  // fades slowly unless a test turns that drag off.
  auto* body = MakeBall(*t, at)->GetComponent<Rigidbody>();
  body->SetMass(mass);
  body->SetUseGravity(false);
  return body;
}

// Pushes its body every physics step.
class Pusher : public Component {
 public:
  Pusher(glm::vec3 push, ForceMode mode) : _push(push), _mode(mode) {}
  void FixedUpdate() override { GetComponent<Rigidbody>()->AddForce(_push, _mode); }
  glm::vec3 _push;
  ForceMode _mode;
};

// Carries its kinematic body along x at a steady speed, step by step.
class Carrier : public Component {
 public:
  explicit Carrier(float speed) : _speed(speed) {}
  void FixedUpdate() override {
    auto* body = GetComponent<Rigidbody>();
    // Speed times the length of a step is the distance for that step, so the pace stays the same
    // however many steps fall into a frame.
    body->MovePosition(body->position() + glm::vec3(_speed * engine().time.fixedDeltaTime, 0.0f, 0.0f));
  }
  float _speed;
};

}  // namespace

TEST(Rigidbody, AnImpulseChangesVelocityByImpulseOverMass) {
  for (float mass : {1.0f, Pindrake::kPinMass, Pindrake::ThrowSceneValues::kBallMass, 10.0f}) {
    SCOPED_TRACE(mass);
    TestEngine t;
    Rigidbody* body = FloatingBall(t, mass);
    body->AddForce({0.0f, 0.0f, -Pindrake::ThrowSceneValues::kExitImpulse}, ForceMode::Impulse);
    // The velocity must be there at once, before any step. The literal 3000 also fixes the size of
    // the exit impulse, so a change to kExitImpulse has to be carried into these figures.
    EXPECT_NEAR(glm::length(body->velocity()), 3000.0f / mass, 1e-3f * 3000.0f / mass);
    t.RunFor(0.5f);
    EXPECT_NEAR(body->velocity().z, -3000.0f / mass, 1e-3f * 3000.0f / mass);
    // Half a second at 3000 / mass covers 1500 / mass: 150 units for a mass of 10.
    EXPECT_NEAR(body->position().z, -1500.0f / mass, 0.02f * 1500.0f / mass);
  }
}

TEST(Rigidbody, ForceModesReachTheSameSpeedTheirOwnWay) {
  // With a mass of 4, a force of 20 accelerates by 5 and an impulse of 20 adds 20 / 4 = 5 units/s.
  // Acceleration and VelocityChange leave mass out, so they are given 5 directly.
  const float mass = 4.0f;
  struct Case {
    ForceMode mode;
    glm::vec3 push;
    bool everyStep;
  };
  // Each reaches 5 units/s along x after one second.
  const Case cases[] = {
      {ForceMode::Force, {20.0f, 0, 0}, true},
      {ForceMode::Acceleration, {5.0f, 0, 0}, true},
      {ForceMode::Impulse, {20.0f, 0, 0}, false},
      {ForceMode::VelocityChange, {5.0f, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.mode));
    TestEngine t;
    Rigidbody* body = FloatingBall(t, mass);
    // Force and Acceleration act over a single step, so they have to be renewed each step to last
    // the whole second. The other two change the velocity in one go and are applied once.
    if (c.everyStep) body->gameObject().AddComponent<Pusher>(c.push, c.mode);
    else body->AddForce(c.push, c.mode);
    t.RunFor(1.0f);
    EXPECT_NEAR(body->velocity().x, 5.0f, 0.05f);
  }
}

TEST(Rigidbody, FrozenPositionOnXMovesOnlyInYAndZ) {
  TestEngine t;
  Rigidbody* body = FloatingBall(t, 2.0f, {7.0f, 0.0f, 0.0f});
  // Gravity comes back on so that the ball has a steady pull along y, one of the axes that must
  // stay free.
  body->SetUseGravity(true);
  body->SetConstraints(RigidbodyConstraints::FreezePositionX);
  // On a mass of 2 this asks for 150, 100 and -200 units/s. The x part must leave no trace, while
  // z should cover about 100 units in half a second, twice what is checked.
  body->AddForce({300.0f, 200.0f, -400.0f}, ForceMode::Impulse);
  body->AddTorque({0.0f, 0.0f, 50.0f}, ForceMode::Impulse);
  t.RunFor(0.5f);
  EXPECT_EQ(body->position().x, 7.0f);
  EXPECT_EQ(body->velocity().x, 0.0f);
  EXPECT_LT(body->position().z, -50.0f);
  EXPECT_GT(std::abs(body->position().y), 1.0f);

  // Cleared at run time, the axis moves again.
  body->SetConstraints(RigidbodyConstraints::None);
  // Adds 150 units/s, about 30 units in 0.2 seconds, so passing 20 shows that the axis is really
  // free again.
  body->AddForce({300.0f, 0.0f, 0.0f}, ForceMode::Impulse);
  t.RunFor(0.2f);
  EXPECT_GT(body->position().x, 7.0f + 20.0f);
}

TEST(Rigidbody, FrozenRotationStopsSpinOnThoseAxesOnly) {
  TestEngine t;
  Rigidbody* body = FloatingBall(t, 1.0f);
  body->SetConstraints(RigidbodyConstraints::FreezeRotationY | RigidbodyConstraints::FreezeRotationZ);
  body->SetAngularVelocity({3.0f, 3.0f, 3.0f});
  t.RunFor(0.5f);
  EXPECT_EQ(body->angularVelocity().y, 0.0f);
  EXPECT_EQ(body->angularVelocity().z, 0.0f);
  // Half a second of drag at 0.05 leaves 3 × exp(-0.025), about 2.93, on the one axis that may
  // turn.
  EXPECT_NEAR(body->angularVelocity().x, 3.0f * std::exp(-0.05f * 0.5f), 0.05f);  // the default angular drag
}

TEST(Rigidbody, DragAndTheSpinLimitSlowABody) {
  TestEngine t;
  Rigidbody* body = FloatingBall(t, 1.0f);
  body->SetDrag(1.0f);
  // With no angular drag the spin has to stay at its limit for the whole second, while the linear
  // drag of 1 takes the speed from 10 to 10 / e, about 3.68.
  body->SetAngularDrag(0.0f);
  body->SetMaxAngularVelocity(7.0f);
  body->SetVelocity({10.0f, 0.0f, 0.0f});
  // The limit applies as soon as the spin is set, without waiting for a step: 100 is cut to 7
  // straight away. That is why the limit has to be lowered first, from the 200 that MakeBall sets.
  body->SetAngularVelocity({0.0f, 100.0f, 0.0f});
  EXPECT_FLOAT_EQ(body->angularVelocity().y, 7.0f);
  t.RunFor(1.0f);
  EXPECT_NEAR(body->velocity().x, 10.0f * std::exp(-1.0f), 0.05f);
  EXPECT_NEAR(body->angularVelocity().y, 7.0f, 1e-4f);
}

TEST(Rigidbody, GravityIsEarthsAtTheGameScaleAndCanBeChanged) {
  TestEngine t;
  auto& world = t->System<PhysicsWorld>();
  EXPECT_EQ(world.gravity(), glm::vec3(0.0f, -446.6f, 0.0f)) << "the figure the pins were tuned under";
  const float g = -world.gravity().y;
  auto* body = MakeBall(*t, {0.0f, 0.0f, 0.0f})->GetComponent<Rigidbody>();
  t.RunFor(1.0f);
  // Falling from rest for one second covers half of 446.6, about 223 units; the allowance of 2 is
  // for the error of stepping.
  EXPECT_NEAR(body->position().y, -0.5f * g, 2.0f);
  EXPECT_NEAR(body->velocity().y, -g, 1.0f);
  world.SetGravity({0.0f, 0.0f, 0.0f});
  // Without gravity the ball must go on at the speed it had, neither gaining nor stopping, so that
  // speed is kept for comparison.
  const glm::vec3 v = body->velocity();
  t.RunFor(0.5f);
  EXPECT_NEAR(body->velocity().y, v.y, 1e-3f);
}

TEST(Rigidbody, AKinematicBodyMovedAlongPushesWhatItMeets) {
  TestEngine t;
  MakeFloor(*t);
  GameObject* crate = MakeBox(*t, "Crate", {30.0f, 5.0f, 0.0f}, glm::vec3(10.0f));
  auto* crateBody = crate->AddComponent<Rigidbody>();
  GameObject* ball = MakeBall(*t, {0.0f, Pindrake::kBallRadius, 0.0f});
  auto* carried = ball->GetComponent<Rigidbody>();
  carried->SetIsKinematic(true);
  // Two quiet frames first make sure that the crate rests where it was put, so that any later
  // movement comes from the push.
  t.Frames(2);
  ASSERT_NEAR(crate->position().x, 30.0f, 0.01f);

  const float speed = 100.0f;  // units per second
  ball->AddComponent<Carrier>(speed);
  t.RunFor(1.0f);
  EXPECT_NEAR(ball->position().x, speed, 2.5f);
  EXPECT_NEAR(carried->velocity().x, speed, 1.0f) << "a kinematic body's velocity comes from its moves";
  // The crate started at x = 30 and the ball ends near 100, so a crate farther along than the
  // ball's front was pushed and not passed through.
  EXPECT_GT(crate->position().x, ball->position().x + Pindrake::kBallRadius) << "the crate was pushed ahead";
  EXPECT_GT(crateBody->velocity().x, 10.0f);
}

TEST(Rigidbody, ABodyLetGoFromKinematicTakesOnlyItsImpulse) {
  TestEngine t;
  Rigidbody* body = FloatingBall(t, Pindrake::ThrowSceneValues::kBallMass);
  body->SetIsKinematic(true);
  for (int frame = 0; frame < 20; ++frame) {
    body->MovePosition(body->position() + glm::vec3(0.0f, 0.0f, -5.0f));
    t.Frames(1);
  }
  // The moves, about 300 units/s, must have given the body a velocity of its own; otherwise the
  // rest of the test would prove nothing.
  ASSERT_LT(body->velocity().z, -100.0f);
  // Letting go has to discard the speed that came from the moves, or it would add to the impulse
  // and the ball would leave too fast.
  body->SetIsKinematic(false);
  body->AddForce({0.0f, 0.0f, -Pindrake::ThrowSceneValues::kExitImpulse}, ForceMode::Impulse);
  t.Frames(3);
  EXPECT_NEAR(body->velocity().z, -Pindrake::ThrowSceneValues::kExitImpulse / Pindrake::ThrowSceneValues::kBallMass, 0.5f);
}

TEST(Rigidbody, SettingTheTransformTeleportsTheBody) {
  TestEngine t;
  MakeFloor(*t);
  GameObject* ball = MakeBall(*t, {0.0f, Pindrake::kBallRadius, 0.0f});
  t.RunFor(0.5f);
  // The object is moved, not the body. The ray below is cast before another step has run, so the
  // collider must already be at the new place.
  ball->SetPosition({50.0f, Pindrake::kBallRadius, -20.0f});
  RaycastHit hit;
  ASSERT_TRUE(t->System<PhysicsWorld>().Raycast({{50.0f, 100.0f, -20.0f}, {0.0f, -1.0f, 0.0f}}, hit));
  EXPECT_EQ(hit.gameObject, ball);
  t.RunFor(0.5f);
  // After half a second of steps the ball must still be there, which shows that the simulation did
  // not carry it back to the old spot.
  EXPECT_NEAR(glm::length(ball->position() - glm::vec3(50.0f, Pindrake::kBallRadius, -20.0f)), 0.0f, 0.05f);
}

TEST(Rigidbody, DeactivatingTakesTheBodyOutAndActivatingPutsItBack) {
  TestEngine t;
  MakeFloor(*t);
  GameObject* ball = MakeBall(*t, {0.0f, 40.0f, 0.0f});
  auto* body = ball->GetComponent<Rigidbody>();
  auto& world = t->System<PhysicsWorld>();
  const Ray down{{0.0f, 100.0f, 0.0f}, {0.0f, -1.0f, 0.0f}};
  RaycastHit hit;
  t.Frames(5);
  // The floor counts as a body although it has no Rigidbody, which makes two with the ball.
  ASSERT_EQ(world.bodyCount(), 2u);
  ASSERT_TRUE(world.Raycast(down, hit) && hit.gameObject == ball);

  ball->SetActive(false);
  EXPECT_FALSE(body->isInWorld());
  EXPECT_EQ(world.bodyCount(), 1u);
  EXPECT_TRUE(world.Raycast(down, hit) && hit.gameObject->name() == "Floor");
  const glm::vec3 parked = ball->position();
  t.RunFor(0.5f);
  EXPECT_EQ(ball->position(), parked) << "an inactive body does not fall";

  // The move is made while the body is out of the world, and activation has to pick up the new
  // place. The speed from the earlier fall must not come back with it.
  ball->SetPosition({20.0f, 30.0f, 0.0f});
  ball->SetActive(true);
  EXPECT_EQ(world.bodyCount(), 2u);
  EXPECT_TRUE(body->isInWorld());
  EXPECT_EQ(body->velocity(), glm::vec3(0.0f)) << "it comes back at rest";
  ASSERT_TRUE(world.Raycast({{20.0f, 100.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}, hit));
  EXPECT_EQ(hit.gameObject, ball);
  // Seen from above, the ray meets the top of the ball, one radius over its centre at 30.
  EXPECT_NEAR(hit.point.y, 30.0f + Pindrake::kBallRadius, 0.01f);
  t.Frames(6);
  EXPECT_LT(ball->position().y, 30.0f) << "and falls from there";
}

TEST(Rigidbody, ASleepingBodyStaysPutUntilWoken) {
  TestEngine t;
  Rigidbody* body = MakeBall(*t, {0.0f, 50.0f, 0.0f})->GetComponent<Rigidbody>();
  t.Frames(1);
  // The ball is put to sleep in mid-air, where any step that still applied gravity would show as a
  // change in height.
  body->Sleep();
  const float y = body->position().y;
  t.RunFor(0.5f);
  EXPECT_TRUE(body->IsSleeping());
  EXPECT_EQ(body->position().y, y);
  body->WakeUp();
  t.RunFor(0.1f);
  EXPECT_FALSE(body->IsSleeping());
  // A tenth of a second of free fall is 446.6 × 0.01 / 2, about 2.2 units, so a drop of more than
  // 1 is certain once the body is awake.
  EXPECT_LT(body->position().y, y - 1.0f);
}

TEST(Rigidbody, MassPropertiesFollowTheColliders) {
  const float m = 2.0f;
  const std::vector<glm::vec3> cube{{-1, -2, -3}, {1, -2, -3}, {-1, 2, -3}, {1, 2, -3},
                                    {-1, -2, 3},  {1, -2, 3},  {-1, 2, 3},  {1, 2, 3}};
  // A solid box turns about an axis with m / 12 times the sum of the squares of its other two
  // sides: 2 / 12 × (16 + 36), about 8.67, for x, then 6.67 and 3.33.
  const glm::vec3 boxInertia = m / 12.0f * glm::vec3(16 + 36, 4 + 36, 4 + 16);  // a 2 × 4 × 6 box
  struct Case {
    const char* name;
    std::function<void(GameObject*)> add;
    glm::vec3 centre;
    glm::vec3 inertia;
  };
  // The offset box keeps the inertia of the plain one, because the tensor is taken about the
  // centre of mass and that moves along with the box to y = 5.
  const Case cases[] = {
      {"sphere", [](GameObject* o) { o->AddComponent<SphereCollider>(2.0f); }, {0, 0, 0}, glm::vec3(0.4f * m * 4.0f)},
      {"box", [](GameObject* o) { o->AddComponent<BoxCollider>(glm::vec3(2, 4, 6)); }, {0, 0, 0}, boxInertia},
      {"hull of a box", [&](GameObject* o) { o->AddComponent<ConvexHullCollider>(cube); }, {0, 0, 0}, boxInertia},
      {"offset box",
       [](GameObject* o) { o->AddComponent<BoxCollider>(glm::vec3(2, 4, 6))->SetCenter({0, 5, 0}); },
       {0, 5, 0},
       boxInertia},
      {"two spheres on children",
       [&](GameObject* o) {
         // Each sphere holds half of the mass, 3 units from the middle. That adds 2 × 9 = 18 about
         // y and z to the spheres' own 0.4 × 2 = 0.8, and nothing about x, which runs through both
         // centres.
         for (float x : {-3.0f, 3.0f}) {
           GameObject* child = o->engine().CreateObject("Part", o);
           child->SetLocalPosition({x, 0, 0});
           child->AddComponent<SphereCollider>(1.0f);
         }
       },
       {0, 0, 0},
       {0.4f * m, 0.4f * m + m * 9.0f, 0.4f * m + m * 9.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine t;
    GameObject* o = t->CreateObject("Body");
    // Away from the origin the local and the world centre of mass differ, so mixing them up cannot
    // pass unnoticed.
    o->SetPosition({10.0f, 20.0f, 30.0f});
    c.add(o);
    auto* body = o->AddComponent<Rigidbody>();
    body->SetMass(m);
    // The colliders of the two children must be gathered into the parent's single body and not
    // form bodies of their own.
    ASSERT_EQ(t->System<PhysicsWorld>().bodyCount(), 1u);
    EXPECT_LT(glm::length(body->centerOfMass() - c.centre), 1e-4f);
    EXPECT_LT(glm::length(body->worldCenterOfMass() - (o->position() + c.centre)), 1e-4f);
    EXPECT_LT(glm::length(body->inertiaTensor() - c.inertia), 1e-3f * glm::length(c.inertia));
  }
}

TEST(Rigidbody, APinSitsLowAndUprightOnItsOwnCentreOfVolume) {
  TestEngine t;
  GameObject* pin = t->CreateObject("Pin");
  // Built by hand because MakePin sets the centre of mass itself; here it has to follow from the
  // hull.
  pin->AddComponent<ConvexHullCollider>(Pindrake::PinHullPoints());
  auto* body = pin->AddComponent<Rigidbody>();
  t->System<PhysicsWorld>().bodyCount();
  const glm::vec3 c = body->centerOfMass();
  EXPECT_NEAR(c.x, 0.0f, 0.01f);
  EXPECT_NEAR(c.z, 0.0f, 0.01f);
  EXPECT_GT(c.y, 5.5f);
  EXPECT_LT(c.y, Pindrake::kPinHeight / 2.0f) << "the belly is in the lower half";
  const glm::vec3 inertia = body->inertiaTensor();
  EXPECT_NEAR(inertia.x, inertia.z, 0.01f * inertia.x) << "turned about y";
  // The mass lies close to the long axis, so turning about y takes less than tipping over.
  EXPECT_LT(inertia.y, inertia.x);
}

TEST(Rigidbody, WithoutCollisionsAndGravityAPinLetsTheBallThrough) {
  TestEngine t;
  MakeFloor(*t);
  GameObject* pin = MakePin(*t, {0.0f, 0.0f, -60.0f});
  auto* pinBody = pin->GetComponent<Rigidbody>();
  auto* heard = pin->AddComponent<Recorder>();
  GameObject* ball = MakeBall(*t, {0.0f, Pindrake::kBallRadius, 0.0f});
  // The pin has to be at rest before its gravity and contacts go, since any leftover motion would
  // make it drift and break the exact comparison of its position below.
  ASSERT_TRUE(t.RunUntil([&] { return pinBody->IsSleeping(); }, 5.0f)) << "a standing pin comes to rest";
  heard->lines.clear();  // it stood on the floor
  const glm::vec3 standing = pin->position();
  // Gravity goes together with the collisions: without contacts the floor no longer holds the pin,
  // and it would sink through.
  pinBody->SetUseGravity(false);
  pinBody->SetDetectCollisions(false);
  ball->GetComponent<Rigidbody>()->SetVelocity({0.0f, 0.0f, -300.0f});
  t.RunFor(0.6f);
  EXPECT_LT(ball->position().z, -100.0f);
  EXPECT_TRUE(heard->lines.empty());
  EXPECT_EQ(pin->position(), standing);

  // Switched back on, the pin stands on the floor again and meets the ball.
  pinBody->SetUseGravity(true);
  pinBody->SetDetectCollisions(true);
  // The ball starts again from the same place at the same speed, so the pin's restored collisions
  // are what makes this pass end differently.
  ball->GetComponent<Rigidbody>()->SetPosition({0.0f, Pindrake::kBallRadius, 0.0f});
  ball->GetComponent<Rigidbody>()->SetVelocity({0.0f, 0.0f, -300.0f});
  t.RunFor(0.6f);
  EXPECT_GE(heard->Count("Collide BowlingBall"), 1);
  EXPECT_GT(TiltDegrees(*pin), 20.0f);
}

TEST(Rigidbody, ABallComesToRestOnEveryKindOfStaticFloor) {
  struct Case {
    const char* name;
    std::function<void(Engine&)> build;
    float restY;  // of the ball's centre
  };
  const Case cases[] = {
      {"box", [](Engine& e) { MakeFloor(e); }, Pindrake::kBallRadius},
      {"scaled unit box",
       [](Engine& e) {
         // A centre at -1 and a scaled height of 2 put the top at y = 0, so the ball must rest
         // just as high as on the plain floor.
         GameObject* slab = MakeBox(e, "Slab", {0.0f, -1.0f, 0.0f}, glm::vec3(1.0f));
         slab->SetLocalScale({100.0f, 2.0f, 100.0f});
       },
       Pindrake::kBallRadius},
      {"triangle mesh",
       [](Engine& e) {
         // Two triangles form a square of side 100 at y = 3. Their corners run counter-clockwise
         // seen from above, so both faces point up, towards the falling ball.
         e.CreateObject("Mesh")->AddComponent<MeshCollider>(
             std::vector<glm::vec3>{{-50, 3, -50}, {50, 3, -50}, {-50, 3, 50}, {50, 3, 50}}, std::vector<uint32_t>{0, 2, 1, 1, 2, 3});
       },
       3.0f + Pindrake::kBallRadius},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine t;
    c.build(*t);
    GameObject* ball = MakeBall(*t, {0.0f, 20.0f, 0.0f});
    // Without bounce the ball has settled by the end of the two seconds, and its speed can be
    // checked as well as its height.
    ball->GetComponent<Collider>()->SetBounciness(0.0f);
    t.RunFor(2.0f);
    EXPECT_NEAR(ball->position().y, c.restY, 0.05f);
    EXPECT_LT(glm::length(ball->GetComponent<Rigidbody>()->velocity()), 0.5f);
  }
}
