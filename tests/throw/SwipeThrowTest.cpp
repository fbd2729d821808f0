/*
 * Sends strokes to a throw scene and checks whether the ball is thrown, how often and along which
 * path. The swipe control judges the finished stroke, the path takes its direction and width from
 * the bend, and the interpolator carries the ball until the exit message hands it to physics. The
 * controller's thrown flag and launch count show what came of it. Each table case gets a new
 * scene, so no earlier throw can affect it.
 */
#include <gtest/gtest.h>

#include "ThrowTestScene.h"
#include "engine/physics/Rigidbody.h"
#include "game/throw/BaseSwipeControl.h"
#include "game/throw/BowlingBallSplineController.h"
#include "game/throw/SplineInterpolator.h"
#include "game/throw/ThrowSceneValues.h"

using namespace Pindrake;
using throw_tests::ThrowScene;

TEST(SwipeThrow, OnlyASwipeRisingMoreThanFifteenPercentOfTheScreenThrows) {
  struct Case {
    float rise;
    bool throws;
  };
  // On a screen 1920 high the limit is 0.15 * 1920 = 288, and a rise of exactly that much is still
  // too short.
  const Case cases[] = {{288.0f, false}, {289.0f, true}, {100.0f, false}, {-400.0f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rise);
    ThrowScene s(1920);
    EXPECT_FLOAT_EQ(s.rig.swipe->minThrowDistance(), 288.0f);
    // The downward stroke starts higher up, so that 1500 - 400 = 1100 is still on the screen.
    const glm::vec2 from{540.0f, c.rise > 0 ? 500.0f : 1500.0f};
    s.Stroke({from, from + glm::vec2(0, c.rise * 0.5f), from + glm::vec2(0, c.rise)});
    EXPECT_EQ(s.controller->thrown, c.throws);
    EXPECT_EQ(s.controller->launches, c.throws ? 1 : 0);
    EXPECT_EQ(s.rig.interpolator->mState, c.throws ? "Once" : "Reset");
  }
}

TEST(SwipeThrow, TheBendOfTheSwipeChoosesThePath) {
  struct Case {
    const char* what;
    float bow;
    SwipeDirection direction;
    CurveWidth width;
    float sideOfTravel;  // sign of the ball's world x on its way: + is the bowler's left
  };
  // Positive x is the bowler's left, so a swipe that bows to the right is expected at negative x.
  const Case cases[] = {
      {"straight up", 0.0f, SwipeDirection::Straight, CurveWidth::None, 0.0f},
      {"bows to the right", 250.0f, SwipeDirection::LeftToRight, CurveWidth::Low, -1.0f},
      {"bows to the left", -250.0f, SwipeDirection::RightToLeft, CurveWidth::Low, 1.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ThrowScene s;
    s.Stroke(ThrowScene::Bowed({270, 150}, {270, 650}, c.bow));
    ASSERT_TRUE(s.controller->thrown);
    EXPECT_EQ(s.rig.path->swipeDirection(), c.direction);
    EXPECT_EQ(s.rig.path->curveWidth(), c.width);
    EXPECT_FALSE(s.rig.aimLine->lineVisible());

    s.t.RunFor(0.6f);
    const glm::vec3 p = s.rig.ball->position();
    // The ball rolls towards negative z, so this shows that it is well on its way.
    EXPECT_LT(p.z, -150.0f);
    // Zero marks the straight path, which must stay in the middle. Otherwise the product is
    // positive only on the expected side: x = -3 with a sign of -1 gives 3.
    if (c.sideOfTravel == 0.0f) EXPECT_NEAR(p.x, 0.0f, 0.01f);
    else EXPECT_GT(p.x * c.sideOfTravel, 0.5f);
  }
}

TEST(SwipeThrow, TheBallLeavesThePathAtTheSpeedItTravelled) {
  ThrowScene s;
  s.Stroke(ThrowScene::Bowed({270, 150}, {270, 650}, 0.0f));
  ASSERT_TRUE(s.controller->thrown);
  // Runs until the exit velocity has been applied, so the speed is read soon after the release.
  const bool released = s.t.RunUntil([&] { return s.rig.path->exitVelocityApplied(); }, 3.0f);
  ASSERT_TRUE(released);
  EXPECT_FALSE(s.rig.body->isKinematic());
  // Less what the lane and the air took in the step or two since.
  const glm::vec3 v = s.rig.body->velocity();
  // The middle and the margin are both 4, so the ball may have lost up to 8 units per second but
  // may not have gained any.
  EXPECT_NEAR(glm::length(v), ThrowSceneValues::kReleaseSpeed - 4.0f, 4.0f);
  // Nearly all of the speed must point straight down the lane, with next to none sideways or
  // upwards.
  EXPECT_NEAR(v.z, -glm::length(v), 0.5f);
  // It left at the last node, 600 units down the lane.
  EXPECT_NEAR(s.rig.ball->position().z, -ThrowSceneValues::kStraightPathLength, 12.0f);
  // A bowler's release, 17.5 to 21.5 mph (1 mph is 20.36 units/s at this scale).
  EXPECT_GT(ThrowSceneValues::kReleaseSpeed, 17.5f * 20.36f);
  EXPECT_LT(ThrowSceneValues::kReleaseSpeed, 21.5f * 20.36f);

  // A second exit message gives no second impulse.
  s.rig.ball->SendMessage("SplineExitVelocity");
  // No frame runs between the two readings, so friction cannot account for a difference and the
  // margin can be tiny.
  EXPECT_NEAR(glm::length(s.rig.body->velocity()), glm::length(v), 1e-3f);
}

TEST(SwipeThrow, ASecondSwipeDuringTheRunIsIgnored) {
  ThrowScene s;
  s.Stroke(ThrowScene::Bowed({270, 150}, {270, 650}, 0.0f));
  ASSERT_EQ(s.controller->launches, 1);
  s.t.RunFor(0.3f);
  const float runTime = s.rig.interpolator->mCurrentTime;
  // This swipe bows where the first was straight, so accepting it would change the path's
  // direction as well as the launch count.
  s.Stroke(ThrowScene::Bowed({270, 150}, {270, 650}, 250.0f));
  EXPECT_EQ(s.controller->launches, 1);
  EXPECT_EQ(s.rig.path->swipeDirection(), SwipeDirection::Straight);
  EXPECT_GT(s.rig.interpolator->mCurrentTime, runTime);  // the run went on, not over
}

TEST(SwipeThrow, NoThrowWhilePausedOrWithControlsOffOrWhileAiming) {
  struct Case {
    const char* what;
    bool pause, controlsOff, aiming;
  };
  // Each case sets one condition alone, so each must be enough by itself to stop the throw.
  const Case cases[] = {{"paused", true, false, false},
                        {"controls off", false, true, false},
                        {"aim line turning", false, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ThrowScene s;
    if (c.pause) s.state->PauseGame();
    if (c.controlsOff) s.state->SetControlsEnabled(false);
    // The flag is read at the ended touch, before the aim line's own clean-up.
    if (c.aiming) s.rig.aimLine->isRotating = true;
    // The same stroke throws the ball in the tests above, so only the condition just set can hold
    // it back.
    s.Stroke(ThrowScene::Bowed({270, 150}, {270, 650}, 0.0f));
    EXPECT_FALSE(s.controller->thrown);
    EXPECT_EQ(s.rig.interpolator->mState, "Reset");
  }
}

TEST(SwipeThrow, TouchesWhoseStartWasNotSeenDoNothing) {
  ThrowScene s;
  s.state->PauseGame();
  // The finger goes down while the game is paused, so its start is not recorded.
  s.t->input.Push({engine::InputEvent::Type::TouchDown, 0, {270, 150}});
  s.t.Frames(1);
  s.state->ResumeGame();
  // The moves reach 500 pixels above the start, as far as a stroke that throws; only the unseen
  // start makes the difference.
  for (float y : {300.0f, 450.0f, 650.0f}) {
    s.t->input.Push({engine::InputEvent::Type::TouchMove, 0, {270, y}});
    s.t.Frames(1);
  }
  s.t->input.Push({engine::InputEvent::Type::TouchUp, 0, {270, 650}});
  s.t.Frames(2);
  EXPECT_FALSE(s.controller->thrown);
  EXPECT_TRUE(s.rig.swipe->touchPoints.empty());
}

TEST(SwipeThrow, HoldingWOrEnterThrowsOnceWithoutASwipe) {
  for (engine::Key key : {engine::Key::W, engine::Key::Return}) {
    ThrowScene s;
    // No KeyUp follows, so the key stays held through all twenty frames.
    s.t->input.Push({engine::InputEvent::Type::KeyDown, 0, {}, key});
    s.t.Frames(20);
    EXPECT_TRUE(s.controller->thrown);
    EXPECT_EQ(s.controller->launches, 1);
    EXPECT_GT(s.rig.interpolator->mCurrentTime, 0.25f);  // launched once, not every frame
  }
}
