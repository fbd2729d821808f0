#include <gtest/gtest.h>

#include <cmath>

#include "ThrowTestScene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/throw/BowlingBallSplineController.h"
#include "game/throw/SwipeDirectionLine.h"

using namespace Pindrake;
using throw_tests::ThrowScene;

namespace {
// A point on the lane floor well ahead of the ball.
glm::vec2 FloorPoint(const ThrowScene& s) { return s.ScreenOf({0.0f, 0.0f, -120.0f}); }
}  // namespace

TEST(AimLine, RotationIsClampedAndNeedsAimMode) {
  testing_support::TestEngine t;
  auto* line = t->CreateObject("Line")->AddComponent<SwipeDirectionLine>();
  struct Case {
    bool aimMode;
    float pixels;
    float angle;
  };
  const Case cases[] = {{true, 500, 10},  {true, -500, -10}, {true, 2000, 20}, {true, -2000, -20},
                        {true, 999, 19.98f}, {false, 500, 0},  {false, 2000, 0}};
  for (const auto& c : cases) {
    line->Reset();
    if (c.aimMode) line->ToggleThrowAngleChange();
    line->RotateThrowAngle(c.pixels);
    EXPECT_NEAR(line->throwAngle, c.angle, 1e-4f) << c.pixels << (c.aimMode ? " on" : " off");
  }
  // Piecemeal turning stops at the limit too.
  line->Reset();
  line->ToggleThrowAngleChange();
  for (int i = 0; i < 40; ++i) line->RotateThrowAngle(100);
  EXPECT_FLOAT_EQ(line->throwAngle, 20.0f);
}

TEST(AimLine, AimModeSwapsTheMaterialAndResetRestoresEverything) {
  testing_support::TestEngine t;
  auto* object = t->CreateObject("Line");
  object->SetEulerAngles({90, 0, 0});
  auto* renderer = object->AddComponent<engine::MeshRenderer>();
  auto* line = object->AddComponent<SwipeDirectionLine>();
  ASSERT_EQ(line->mesh, renderer);
  ASSERT_NE(line->activatedMaterial->color, line->deactivatedMaterial->color);
  EXPECT_EQ(renderer->sharedMaterial, line->deactivatedMaterial);

  line->ToggleThrowAngleChange();
  EXPECT_TRUE(line->allowThrowAngleChange);
  EXPECT_EQ(renderer->sharedMaterial, line->activatedMaterial);
  line->RotateThrowAngle(400);
  line->isRotating = true;
  line->ToggleThrowAngleChange();
  EXPECT_FALSE(line->allowThrowAngleChange);
  EXPECT_FALSE(line->isRotating);
  EXPECT_EQ(renderer->sharedMaterial, line->deactivatedMaterial);

  line->isMultiplayerThrow = true;
  line->ToggleThrowAngleChange();
  EXPECT_FALSE(line->allowThrowAngleChange);
  t.Frames(1);
  EXPECT_FALSE(renderer->enabled());
  line->isMultiplayerThrow = false;
  t.Frames(1);
  EXPECT_TRUE(renderer->enabled());

  line->isThrown = true;
  line->Reset();
  EXPECT_FALSE(line->isThrown);
  EXPECT_EQ(line->throwAngle, 0.0f);
  // Straight down the lane: a yaw of -180 on the line's own tilt.
  const glm::vec3 v = line->throwVector();
  EXPECT_NEAR(v.x, 0.0f, 1e-5f);
  EXPECT_NEAR(v.z, -1.0f, 1e-5f);
}

TEST(AimLine, TapOnTheFloorThenAFingerTurnsTheBallAndItsLine) {
  ThrowScene s;
  auto* line = s.rig.aimLine;
  s.Tap(FloorPoint(s));
  ASSERT_TRUE(line->allowThrowAngleChange);
  EXPECT_TRUE(line->activatedMaterialShown());

  // 500 pixels to the right: ten degrees.
  const glm::vec2 p = FloorPoint(s);
  // The lifting touch itself turns nothing, so the finger stops before it lifts.
  s.Stroke({p, p + glm::vec2(100, 0), p + glm::vec2(250, 0), p + glm::vec2(500, 0), p + glm::vec2(500, 0)});
  EXPECT_NEAR(line->throwAngle, 10.0f, 1e-3f);
  EXPECT_FALSE(line->allowThrowAngleChange);  // a turn ends aim mode
  EXPECT_FALSE(s.controller->thrown);
  s.t.RunFor(0.2f);
  EXPECT_FALSE(line->isRotating);

  s.t.RunFor(1.0f);
  const glm::vec3 v = line->throwVector();
  const float a = glm::radians(10.0f);
  EXPECT_NEAR(v.x, -std::sin(a), 1e-3f);
  EXPECT_NEAR(v.z, -std::cos(a), 1e-3f);

  // A straight throw now follows the aim.
  s.rig.path->ThrowAngle(line->throwAngle);
  const glm::vec3 last = s.rig.nodes[5]->position() - s.rig.nodes[0]->position();
  EXPECT_NEAR(last.x / last.z, std::tan(a), 1e-3f);
}

TEST(AimLine, ATurnThatDriftsUpTheScreenIsNoThrow) {
  // Tap the lane, then turn with a finger that also rises well past the
  // throw threshold: the turn owns that finger, so the ball stays put.
  ThrowScene s;
  s.Tap(FloorPoint(s));
  ASSERT_TRUE(s.rig.aimLine->allowThrowAngleChange);
  const glm::vec2 p = FloorPoint(s) - glm::vec2(0, 250);
  s.Stroke({p, p + glm::vec2(100, 100), p + glm::vec2(200, 200), p + glm::vec2(300, 350), p + glm::vec2(300, 350)});
  EXPECT_NEAR(s.rig.aimLine->throwAngle, 6.0f, 1e-3f);
  EXPECT_FALSE(s.controller->thrown);
  EXPECT_FALSE(s.rig.aimLine->allowThrowAngleChange);
  // Once the turn is over a real swipe throws along the new aim.
  s.t.RunFor(0.2f);
  s.Stroke(ThrowScene::Bowed(s.ScreenOf({0, 0, 0}), s.ScreenOf({0, 0, 0}) + glm::vec2(0, 400), 0.0f));
  EXPECT_TRUE(s.controller->thrown);
}

TEST(AimLine, AFingerBeyondTheLimitStopsAtTwentyDegrees) {
  ThrowScene s;
  s.Tap(FloorPoint(s));
  s.rig.aimLine->ToggleThrowAngleChange();  // off again ...
  const glm::vec2 p = FloorPoint(s);
  s.Stroke({p, p + glm::vec2(1000, 0), p + glm::vec2(2000, 0), p + glm::vec2(2000, 0)});
  EXPECT_EQ(s.rig.aimLine->throwAngle, 0.0f);  // ... so the finger did nothing
  s.rig.aimLine->ToggleThrowAngleChange();
  s.Stroke({p, p + glm::vec2(-1000, 0), p + glm::vec2(-2000, 0), p + glm::vec2(-2000, 0)});
  EXPECT_FLOAT_EQ(s.rig.aimLine->throwAngle, -20.0f);
}

TEST(AimLine, SpaceTogglesAimModeButNotForAComputerThrow) {
  ThrowScene s;
  auto press = [&] {
    s.t->input.Push({engine::InputEvent::Type::KeyDown, 0, {}, engine::Key::Space});
    s.t.Frames(1);
    s.t->input.Push({engine::InputEvent::Type::KeyUp, 0, {}, engine::Key::Space});
    s.t.Frames(1);
  };
  press();
  EXPECT_TRUE(s.rig.aimLine->allowThrowAngleChange);
  press();
  EXPECT_FALSE(s.rig.aimLine->allowThrowAngleChange);

  s.rig.aimLine->isMultiplayerThrow = true;
  press();
  s.Tap(FloorPoint(s));
  EXPECT_FALSE(s.rig.aimLine->allowThrowAngleChange);
  EXPECT_FALSE(s.rig.aimLine->lineVisible());
}

TEST(AimLine, TapsOnThePausePageDoNotSwitchAimMode) {
  ThrowScene s;
  s.state->PauseGame();
  s.Tap(FloorPoint(s));
  EXPECT_FALSE(s.rig.aimLine->allowThrowAngleChange);
  EXPECT_FALSE(s.rig.aimLine->lineVisible());
}
