// Collision and trigger callbacks: once per beginning (and end), to both sides.
#include <gtest/gtest.h>

#include "game/throw/PinGeometry.h"
#include "physics/PhysicsScene.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace physics_test;
using testing_support::TestEngine;

namespace {

// Holds the ball once it lands, as the ball drag does at the foul line.
class HoldOnLanding : public Component {
 public:
  // Changes the body from inside the report of its own collision. The tag check keeps contacts
  // with anything but the floor from stopping the ball.
  void OnCollisionEnter(const Collision& c) override {
    if (c.gameObject->tag() != "AlleyFloor") return;
    auto* body = GetComponent<Rigidbody>();
    body->SetIsKinematic(true);
    body->SetConstraints(RigidbodyConstraints::FreezeRotation);
  }
};

// Services a game might bring up on first use, from inside a callback.
template <int N> class CountingSystem : public EngineSystem {
 public:
  // Each value of N is a type of its own, so one template gives several systems that the engine
  // looks up separately.
  explicit CountingSystem(Engine&) {}
  // Counting steps lets a test tell a system that really runs from one that was merely registered.
  void FixedStep(float) override { ++steps; }
  int steps = 0;
};

// Adds three distinct systems within a single callback, so the engine's set of systems grows while
// a contact is still being reported.
class StartsServicesOnContact : public Component {
 public:
  void OnCollisionEnter(const Collision&) override {
    engine().System<CountingSystem<1>>();
    engine().System<CountingSystem<2>>();
    engine().System<CountingSystem<3>>();
  }
};

}  // namespace

TEST(Callbacks, ABallLandingReportsOneCollisionToEachSide) {
  TestEngine t;
  GameObject* floor = MakeFloor(*t);
  GameObject* ball = MakeBall(*t, {0.0f, 30.0f, 0.0f});
  ball->GetComponent<Collider>()->SetBounciness(0.0f);  // a bounce would be a second beginning
  auto* ballHeard = ball->AddComponent<Recorder>();
  auto* floorHeard = floor->AddComponent<Recorder>();
  t.RunFor(3.0f);  // falls and settles

  ASSERT_EQ(ballHeard->lines, std::vector<std::string>{"Collide AlleyFloor"});
  ASSERT_EQ(floorHeard->lines, std::vector<std::string>{"Collide BowlingBall"});
  EXPECT_EQ(ballHeard->last.gameObject, floor);
  EXPECT_EQ(ballHeard->last.collider, floor->GetComponent<Collider>());
  // The floor has no Rigidbody, so the ball is handed a null one and code that hears a collision
  // must allow for that. The floor, in turn, is given the ball's body.
  EXPECT_EQ(ballHeard->last.rigidbody, nullptr);
  EXPECT_EQ(floorHeard->last.rigidbody, ball->GetComponent<Rigidbody>());
  // The normal points towards the object that hears the callback, so the two sides get opposite
  // directions for the same contact.
  EXPECT_GT(ballHeard->last.normal.y, 0.99f) << "the floor pushes the ball up";
  EXPECT_LT(floorHeard->last.normal.y, -0.99f);
  EXPECT_NEAR(ballHeard->last.point.y, 0.0f, 0.2f);
  // Falling 25 units under gravity: about sqrt(2 g h) downwards.
  EXPECT_NEAR(ballHeard->last.relativeVelocity.y, -std::sqrt(2.0f * -t->System<PhysicsWorld>().gravity().y * 25.0f), 10.0f);
  // Relative velocity is also seen from the hearer's side: equal in size, opposite in sign.
  EXPECT_FLOAT_EQ(floorHeard->last.relativeVelocity.y, -ballHeard->last.relativeVelocity.y);
}

TEST(Callbacks, ACallbackMayChangeTheBodyItHeardAbout) {
  TestEngine t;
  MakeFloor(*t);
  GameObject* ball = MakeBall(*t, {0.0f, 20.0f, 0.0f});
  ball->GetComponent<Collider>()->SetBounciness(0.0f);
  ball->AddComponent<HoldOnLanding>();
  auto* body = ball->GetComponent<Rigidbody>();
  ASSERT_TRUE(t.RunUntil([&] { return body->isKinematic(); }, 2.0f));
  // From here on the comparison is exact, since a kinematic body feels neither gravity nor
  // contacts and so has no reason to drift at all.
  const glm::vec3 held = ball->position();
  t.RunFor(1.0f);
  EXPECT_EQ(ball->position(), held) << "a kinematic ball stays where it was caught";
  EXPECT_NEAR(held.y, Pindrake::kBallRadius, 0.6f) << "caught on the floor";
}

TEST(Callbacks, TriggerEnterAndExitFireOnceEachForABallPassingThrough) {
  struct Case {
    const char* name;
    bool carried;  // kinematic, moved along; otherwise rolling freely
  };
  for (const Case& c : {Case{"rolling", false}, Case{"carried", true}}) {
    SCOPED_TRACE(c.name);
    TestEngine t;
    MakeFloor(*t);
    // The trigger spans z from -80 to -120, right across the ball's path, and y from 0 to 30,
    // which takes in a ball rolling on the floor.
    GameObject* deck = MakeBox(*t, "PinSoundTrigger", {0.0f, 15.0f, -100.0f}, {60.0f, 30.0f, 40.0f});
    deck->GetComponent<Collider>()->SetIsTrigger(true);
    auto* deckHeard = deck->AddComponent<Recorder>();
    GameObject* ball = MakeBall(*t, {0.0f, Pindrake::kBallRadius, 0.0f});
    auto* ballHeard = ball->AddComponent<Recorder>();
    auto* body = ball->GetComponent<Rigidbody>();
    if (c.carried) body->SetIsKinematic(true);
    else body->SetVelocity({0.0f, 0.0f, -300.0f});

    for (int frame = 0; frame < 90; ++frame) {
      // Five units a frame at 60 frames a second is the same 300 units/s that the rolling ball is
      // given, so both cases cross the trigger well within the 90 frames.
      if (c.carried) body->MovePosition(ball->position() + glm::vec3(0.0f, 0.0f, -5.0f));
      t.Frames(1);
    }
    ASSERT_LT(ball->position().z, -130.0f) << "the ball never got past the trigger";
    std::erase(ballHeard->lines, "Collide AlleyFloor");  // it rolls on the floor
    // Recorder writes trigger events by object name and collisions by tag, hence "Ball" here where
    // a landing would say "BowlingBall".
    EXPECT_EQ(deckHeard->lines, (std::vector<std::string>{"Enter Ball", "Exit Ball"}));
    EXPECT_EQ(ballHeard->lines, (std::vector<std::string>{"Enter PinSoundTrigger", "Exit PinSoundTrigger"}));
  }
}

TEST(Callbacks, PinsStandingInATriggerThatStopsAboveTheFloorAreInItOnlyWhereTheyReachIt) {
  // The trigger's floor lies half a unit above the deck, as at the pit.
  struct Case {
    const char* name;
    float z;  // the trigger runs from -20 to 20
    bool inside;
  };
  // At z = 21 the pin's axis stands one unit outside the trigger's side at 20, but its belly,
  // about 2.76 in radius, still reaches in. At 30 it is clear by more than seven units.
  const Case cases[] = {{"deep inside", 0.0f, true}, {"half in over the side", 21.0f, true}, {"beside it", 30.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine t;
    MakeFloor(*t);
    // The centre at 15.5 less half of the height of 30 puts the underside at y = 0.5. The pin's
    // foot stays below that while the rest of it, up to 17.35, is inside.
    GameObject* zone = MakeBox(*t, "Zone", {0.0f, 15.5f, 0.0f}, {60.0f, 30.0f, 40.0f});
    zone->GetComponent<Collider>()->SetIsTrigger(true);
    // The recorder is attached before the first frame because the pin overlaps from the start, and
    // an overlap is reported only when it begins.
    auto* heard = MakePin(*t, {0.0f, 0.0f, c.z})->AddComponent<Recorder>();
    t.Frames(5);
    EXPECT_EQ(heard->Count("Enter Zone"), c.inside ? 1 : 0);
  }
}

TEST(Callbacks, ATriggerSwitchedOffMidOverlapSaysNothingMore) {
  TestEngine t;
  GameObject* zone = MakeBox(*t, "Zone", {0.0f, 0.0f, 0.0f}, {50.0f, 50.0f, 50.0f});
  zone->GetComponent<Collider>()->SetIsTrigger(true);
  GameObject* ball = MakeBall(*t, {0.0f, 0.0f, 0.0f});
  // Without gravity the ball stays in the middle of the zone, so nothing but switching the zone
  // off can end the overlap.
  ball->GetComponent<Rigidbody>()->SetUseGravity(false);
  auto* heard = ball->AddComponent<Recorder>();
  t.Frames(3);
  ASSERT_EQ(heard->Count("Enter Zone"), 1);
  // Switching off ends the overlap without an Exit, and switching on again finds the ball still
  // inside and reports a second Enter. Code that pairs the two callbacks cannot count on an Exit
  // here.
  zone->SetActive(false);
  t.Frames(3);
  zone->SetActive(true);
  t.Frames(3);
  EXPECT_EQ(heard->lines, (std::vector<std::string>{"Enter Zone", "Enter Zone"}));
}

TEST(Callbacks, ACallbackMayBringUpANewEngineSystem) {
  TestEngine t;
  MakeFloor(*t);
  MakeBall(*t, {0.0f, 10.0f, 0.0f})->AddComponent<StartsServicesOnContact>();
  // The third system is the last one the callback asks for, so finding it means that all three
  // requests went through.
  ASSERT_TRUE(t.RunUntil([&] { return t->FindSystem<CountingSystem<3>>() != nullptr; }, 2.0f));
  t.RunFor(0.5f);
  // More than 10 steps in half a second show that systems added during a callback join the regular
  // fixed steps.
  EXPECT_GT(t->FindSystem<CountingSystem<1>>()->steps, 10);
  EXPECT_GT(t->FindSystem<CountingSystem<3>>()->steps, 10);
}

TEST(Callbacks, AChildColliderOfABodyReportsToItsObjectAndToTheBody) {
  TestEngine t;
  MakeFloor(*t);
  GameObject* cart = t->CreateObject("Cart");
  cart->SetTag("Cart");
  cart->SetPosition({0.0f, 10.0f, 0.0f});
  GameObject* wheel = t->CreateObject("Wheel", cart);
  wheel->SetLocalPosition({0.0f, -3.0f, 0.0f});
  wheel->AddComponent<SphereCollider>(2.0f)->SetBounciness(0.0f);
  // The Rigidbody sits on the parent while the only collider belongs to the child, which makes the
  // wheel a part of the cart's body.
  cart->AddComponent<Rigidbody>();
  auto* cartHeard = cart->AddComponent<Recorder>();
  auto* wheelHeard = wheel->AddComponent<Recorder>();
  auto* floorHeard = t->Find("Floor")->AddComponent<Recorder>();
  t.RunFor(1.5f);
  EXPECT_EQ(cartHeard->lines, std::vector<std::string>{"Collide AlleyFloor"});
  EXPECT_EQ(wheelHeard->lines, std::vector<std::string>{"Collide AlleyFloor"});
  // The wheel was never given a tag, so the floor records "Untagged" and not "Cart": a collision
  // names the collider's own object and carries the body separately.
  ASSERT_EQ(floorHeard->lines, std::vector<std::string>{"Collide Untagged"});
  EXPECT_EQ(floorHeard->last.gameObject, wheel) << "the other side hears of the collider that touched it";
  EXPECT_EQ(floorHeard->last.rigidbody, cart->GetComponent<Rigidbody>());
  // The wheel's centre rests one radius, 2, above the floor, and the cart's origin is 3 above the
  // wheel: 5 in all.
  EXPECT_NEAR(cart->position().y, 5.0f, 0.1f) << "resting on its wheel";
}
