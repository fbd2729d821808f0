// Pins and ball at the game's real scale: a pin stands, a rack falls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/throw/PinGeometry.h"
#include "physics/PhysicsScene.h"
#include "support/TestEngine.h"

using namespace engine;
using namespace physics_test;
using testing_support::TestEngine;

TEST(Pins, TheRackIsNumberedFromTheBowlerWithTwoOnTheLeft) {
  const glm::vec3 head(5.0f, 0.0f, -800.0f);
  const auto spots = Pindrake::PinSpots(head);
  // s is the gap between neighbours in a row and r the gap between rows. r is s × √3 / 2, since
  // 13.88 × 0.866 = 12.02, so neighbouring pins are equally far apart across rows too.
  const float s = 13.88f, r = 12.02f;
  struct Case {
    int pin;
    glm::vec2 offset;  // x, z from the head pin
  };
  const Case cases[] = {{1, {0, 0}},        {2, {s / 2, -r}},         {3, {-s / 2, -r}},        {4, {s, -2 * r}},
                        {5, {0, -2 * r}},   {6, {-s, -2 * r}},        {7, {1.5f * s, -3 * r}}, {8, {s / 2, -3 * r}},
                        {9, {-s / 2, -3 * r}}, {10, {-1.5f * s, -3 * r}}};
  for (const Case& c : cases) {
    const glm::vec3 spot = spots[size_t(c.pin - 1)];
    EXPECT_NEAR(spot.x - head.x, c.offset.x, 0.01f) << "pin " << c.pin;
    // The offset is a vec2, so its y holds a distance along z. Rows recede from the head pin
    // towards -z.
    EXPECT_NEAR(spot.z - head.z, c.offset.y, 0.01f) << "pin " << c.pin;
    EXPECT_EQ(spot.y, head.y);
  }
}

TEST(Pins, TheHullHasThePinsHeightAndBelly) {
  float top = 0.0f, belly = 0.0f;
  for (const glm::vec3& p : Pindrake::PinHullPoints()) {
    top = std::max(top, p.y);
    belly = std::max(belly, std::hypot(p.x, p.z));
  }
  EXPECT_NEAR(top, 17.35f, 0.01f);
  // The loop found the largest distance from the axis, a radius, so it is doubled to compare with
  // the full width of 5.51.
  EXPECT_NEAR(2.0f * belly, 5.51f, 0.01f);
}

TEST(Pins, ALonePinStandsStillForTenSeconds) {
  TestEngine t;
  MakeFloor(*t);
  const glm::vec3 spot(3.0f, 0.0f, -40.0f);
  GameObject* pin = MakePin(*t, spot);
  float worstDrift = 0.0f, worstTilt = 0.0f;
  // The worst values along the way are kept, because a pin that rocked and then settled back would
  // pass a check of its last pose alone.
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

TEST(Pins, APinRestsOnAFaceAndTipsOverAnEdge) {
  const float belly = 5.51f / 2.0f;
  enum Outcome { Stands, Lies, FallsOff };
  struct Case {
    const char* name;
    glm::vec3 floorTilt;  // degrees
    glm::vec3 pinAt;      // from the middle of the top face
    glm::vec3 pinTurn;    // degrees
    Outcome outcome;
  };
  // A turn of 90 degrees about z points the pin along -x. With its foot at x = -12 the centre of
  // mass is at -18.65, still over the face that ends at -20, so the head may stick out. From -15.5
  // it is at -22.15, past the edge, and the pin goes over.
  const Case cases[] = {
      {"standing on a gentle slope", {0, 0, 5}, {0, 0, 0}, {0, 0, 5}, Stands},
      {"lying on its side", {0, 0, 0}, {0, belly, 0}, {0, 0, 90}, Lies},
      // Lying along -x across the face's edge at x = -20; the centre of mass is 6.65 up the pin.
      {"lying with its head over the edge", {0, 0, 0}, {-12.0f, belly, 0}, {0, 0, 90}, Lies},
      {"lying with its belly over the edge", {0, 0, 0}, {-15.5f, belly, 0}, {0, 0, 90}, FallsOff},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestEngine t;
    GameObject* floor = MakeBox(*t, "Floor", {0.0f, 0.0f, 0.0f}, {40.0f, 20.0f, 40.0f});
    floor->SetEulerAngles(c.floorTilt);
    // The box is 20 high and centred on the origin, so y = 10 in its own frame is the top face.
    // Going through the transform keeps the point on that face when the floor is tilted.
    const glm::vec3 top = floor->TransformPoint({0.0f, 10.0f, 0.0f});
    GameObject* pin = MakePin(*t, top + c.pinAt);
    pin->SetEulerAngles(c.pinTurn);
    const glm::vec3 up = pin->up();
    // Taken in the floor's frame, like the later position, so that one height of 10 marks the
    // surface for tilted and level floors alike.
    const glm::vec3 start = floor->InverseTransformPoint(pin->TransformPoint({0.0f, Pindrake::kPinCentreOfMassHeight, 0.0f}));
    t.RunFor(2.0f);
    const glm::vec3 local = floor->InverseTransformPoint(pin->GetComponent<Rigidbody>()->worldCenterOfMass());
    switch (c.outcome) {
      case Stands:
        // The pin is compared with its own starting pose and not with the vertical, because on the
        // slope it stands 5 degrees off upright.
        EXPECT_LT(glm::length(pin->position() - (top + c.pinAt)), 0.1f);
        EXPECT_LT(glm::degrees(std::acos(std::min(1.0f, glm::dot(pin->up(), up)))), 0.5f);
        break;
      case Lies:  // on its belly and head, the axis a little off the floor
        EXPECT_GT(local.y, 10.0f);
        // For a pin lying flat, up.y is near 0; the limit of sin 12°, about 0.21, leaves room for
        // the pin's uneven outline.
        EXPECT_LT(std::abs(pin->up().y), std::sin(glm::radians(12.0f)));
        EXPECT_LT(glm::length(glm::vec2(local.x - start.x, local.z - start.z)), 3.0f);
        break;
      case FallsOff:
        EXPECT_LT(local.y, 10.0f);
        break;
    }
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
    // Turning about x at -speed / radius gives the lowest point a velocity of +speed along z,
    // which cancels the ball's own -speed, so the point touching the floor is at rest.
    body->SetAngularVelocity({-speed / Pindrake::kBallRadius, 0.0f, 0.0f});  // rolling, not sliding
    t.RunFor(4.0f);
    // Only pins tipped past 45 degrees count as down, so one that slid away upright does not help
    // to reach the minimum.
    const int down = int(std::count_if(pins.begin(), pins.end(), [](GameObject* p) { return TiltDegrees(*p) > 45.0f; }));
    EXPECT_GE(down, c.atLeastDown);
    EXPECT_LT(ball->position().z, -120.0f) << "the ball went through the rack";
  }
}
