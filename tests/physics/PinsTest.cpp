// Pins and ball at the game's real scale: a pin stands, a rack falls.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/throw/PinGeometry.h"
#include "physics/PhysicsScene.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace physics_test;
using testing_support::TestEngine;

TEST(Pins, ALonePinStandsStillForTenSeconds) {
  TestEngine t;
  MakeFloor(*t);
  const glm::vec3 spot(3.0f, 0.0f, -40.0f);
  GameObject* pin = MakePin(*t, spot);
  float worstDrift = 0.0f, worstTilt = 0.0f;
  for (int frame = 0; frame < 600; ++frame) {
    t.Frames(1);
    worstDrift = std::max(worstDrift, glm::length(pin->position() - spot));
    worstTilt = std::max(worstTilt, TiltDegrees(*pin));
  }
  EXPECT_LT(worstDrift, 0.1f);
  EXPECT_LT(worstTilt, 0.5f);
}

TEST(Pins, AFullRackAtRestStaysStanding) {
  TestEngine t;
  MakeFloor(*t);
  auto pins = MakeRack(*t, {0.0f, 0.0f, -60.0f});
  const auto spots = Pindrake::PinSpots({0.0f, 0.0f, -60.0f});
  t.RunFor(5.0f);
  for (size_t i = 0; i < pins.size(); ++i) {
    EXPECT_LT(glm::length(pins[i]->position() - spots[i]), 0.1f) << pins[i]->name();
    EXPECT_LT(TiltDegrees(*pins[i]), 0.5f) << pins[i]->name();
  }
}

TEST(Pins, ABallRolledIntoTheRackKnocksPinsOver) {
  struct Case {
    const char* name;
    float offsetX;  // of the ball's line from the head pin
    int atLeastDown;
  };
  const Case cases[] = {
      {"head on", 0.0f, 4},
      {"pocket", -Pindrake::kPinSpacing * 0.25f, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine t;
    MakeFloor(*t);
    auto pins = MakeRack(*t, {0.0f, 0.0f, -120.0f});
    GameObject* ball = MakeBall(*t, {c.offsetX, Pindrake::kBallRadius, 0.0f});
    auto* body = ball->GetComponent<Rigidbody>();
    const float speed = 340.0f;
    body->SetVelocity({0.0f, 0.0f, -speed});
    body->SetAngularVelocity({-speed / Pindrake::kBallRadius, 0.0f, 0.0f});  // rolling, not sliding
    t.RunFor(4.0f);
    const int down = int(std::count_if(pins.begin(), pins.end(), [](GameObject* p) { return TiltDegrees(*p) > 45.0f; }));
    EXPECT_GE(down, c.atLeastDown);
    EXPECT_LT(ball->position().z, -120.0f) << "the ball went through the rack";
  }
}
