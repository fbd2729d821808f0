/*
 * Checks the readout that tells the bowler where the current aim leads. The first test feeds
 * positions and directions straight to the static helpers that find the target point and format
 * the angle. The second drives a whole throw scene by key presses and follows one readout through
 * aim mode, a kept aim, a return to straight and a throw, so each step starts from the state the
 * one before it left.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ThrowTestScene.h"
#include "engine/render/TextMesh.h"
#include "game/scenes/AimLineLook.h"
#include "game/throw/AimReadout.h"

using Pindrake::AimReadout;
using throw_tests::ThrowScene;

namespace {
glm::vec3 Along(float degrees) {
  // The throw vector of an aim angle: positive angles aim to the bowler's right (-x).
  const float a = glm::radians(degrees);
  // Zero degrees gives (0, 0, -1), straight down the lane.
  return {-std::sin(a), 0.0f, -std::cos(a)};
}
}  // namespace

TEST(AimReadout, MarksWhereAStraightBallReachesThePinsOrTheGutter) {
  struct Case {
    float fromX, degrees;
    float x, z;
    bool gutter;
  };
  const float pins = AimReadout::kPinLineZ;
  // The ball ends at whichever comes first, the pin line or a gutter at x = 24 or -24. One degree
  // from x = 10 drifts about 12 units over the lane's 685 and still reaches the pins at about -2;
  // two degrees the other way from x = 19 has only 5 units to spare and is in the gutter after
  // about 143.
  const Case cases[] = {
      {0.0f, 0.0f, 0.0f, pins, false},
      {-3.5f, 0.0f, -3.5f, pins, false},
      {10.0f, 1.0f, 10.0f - 685.0f * std::tan(glm::radians(1.0f)), pins, false},
      {0.0f, 12.0f, -24.0f, -24.0f / std::tan(glm::radians(12.0f)), true},
      {0.0f, -20.0f, 24.0f, -24.0f / std::tan(glm::radians(20.0f)), true},
      {19.0f, -2.0f, 24.0f, -5.0f / std::tan(glm::radians(2.0f)), true},
  };
  for (const auto& c : cases) {
    const auto t = AimReadout::StraightTarget({c.fromX, 0.0f, 0.0f}, Along(c.degrees));
    EXPECT_NEAR(t.point.x, c.x, 1e-3f) << c.fromX << " at " << c.degrees;
    EXPECT_NEAR(t.point.z, c.z, 1e-2f) << c.fromX << " at " << c.degrees;
    EXPECT_EQ(t.gutter, c.gutter) << c.fromX << " at " << c.degrees;
  }
  // Angles round to the nearest whole degree, and -0.3 must not come out as "-0".
  for (auto [degrees, text] :
       {std::pair{12.4f, "12\u00B0"}, {-19.6f, "-20\u00B0"}, {-0.3f, "0\u00B0"}, {20.0f, "20\u00B0"}})
    EXPECT_EQ(AimReadout::AngleText(degrees), text);
}

TEST(AimReadout, ShowsTheAngleWhileAimModeIsOnAndKeepsItOnceATurnHasSetTheAim) {
  ThrowScene s;
  Pindrake::AimLineLook::Dress(*s.rig.aimLine);
  auto* line = s.rig.aimLine;
  auto* readout = s.t->FindObjectOfType<AimReadout>();
  ASSERT_NE(readout, nullptr);
  // The label's object is checked apart from shown(), so the readout's answer and what is on
  // screen have to agree.
  auto drawn = [&] { return readout->label().gameObject().activeInHierarchy(); };
  auto labelColour = [&] { return glm::vec3(readout->label().color()); };
  s.t.Frames(1);
  EXPECT_FALSE(readout->shown()) << "a straight aim with aim mode off tells nothing";
  EXPECT_FALSE(drawn());

  // The keys: space switches aim mode on, the right key turns it, space again switches it off.
  const auto press = [&](engine::Key key, int frames) {
    s.t->input.Push({engine::InputEvent::Type::KeyDown, 0, {}, key});
    s.t.Frames(frames);
    s.t->input.Push({engine::InputEvent::Type::KeyUp, 0, {}, key});
    s.t.Frames(2);
  };
  press(engine::Key::Space, 1);
  EXPECT_TRUE(readout->shown());
  EXPECT_EQ(readout->text(), "0\u00B0");
  EXPECT_FALSE(readout->gutterCross().activeInHierarchy()) << "straight at the pins: no cross";
  const glm::vec3 turning = labelColour();
  press(engine::Key::Right, 50);  // 0.2 degrees a frame
  EXPECT_EQ(readout->text(), "10\u00B0");
  press(engine::Key::Space, 1);
  s.t.RunFor(1.0f);
  ASSERT_FALSE(line->allowThrowAngleChange);
  EXPECT_TRUE(readout->shown()) << "the aim it set is still told";
  EXPECT_TRUE(drawn());
  EXPECT_EQ(readout->text(), "10\u00B0");
  // At 10 degrees the ball is 24 units off the middle after about 136, far short of the pins.
  EXPECT_TRUE(readout->target().gutter) << "10 degrees from the middle misses the pins";
  EXPECT_TRUE(readout->gutterCross().activeInHierarchy()) << "a cross beside the red says gutter without colour";
  EXPECT_EQ(labelColour(), glm::vec3(line->deactivatedMaterial->color)) << "in the line's resting colour";
  EXPECT_NE(labelColour(), turning);

  // Turned back to straight, there is nothing left to tell.
  press(engine::Key::Space, 1);
  press(engine::Key::Left, 50);
  press(engine::Key::Space, 1);
  // Fifty float steps each way may not cancel exactly, so the angle is only near zero, and the
  // readout must still hide.
  EXPECT_NEAR(line->throwAngle, 0.0f, 1e-3f);
  EXPECT_FALSE(readout->shown());
  EXPECT_FALSE(drawn());

  // A straight aim would hide the readout anyway; with 8 degrees set, only the throw can.
  line->throwAngle = 8.0f;
  line->isThrown = true;  // the line goes with the throw, and the readout with it
  s.t.Frames(1);
  EXPECT_FALSE(readout->shown());
}
