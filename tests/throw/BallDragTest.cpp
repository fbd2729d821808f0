/*
 * Moves the waiting ball by finger strokes, by a target written straight into the drag and by
 * keys, then checks where it comes to rest and whether it counts as thrown. Strokes are built from
 * world points turned into screen points, and time is run on before a position is read. The pause
 * test works on the rigid body instead, where the kinematic flag tells a held ball from a rolling
 * one.
 */
#include <gtest/gtest.h>

#include "ThrowTestScene.h"
#include "engine/physics/Rigidbody.h"
#include "game/throw/BaseBallDragging.h"
#include "game/throw/SwipeDirectionLine.h"

using namespace Pindrake;
using throw_tests::ThrowScene;

TEST(BallDrag, TheLandedBallIsHeldAndGrabbable) {
  ThrowScene s;
  EXPECT_TRUE(s.rig.drag->canGrabBowlingBall());
  EXPECT_TRUE(s.rig.body->isKinematic());
  // Masking and comparing with the whole constant demands every bit of FreezeRotation, while
  // leaving other constraints free to be set.
  EXPECT_EQ(s.rig.body->constraints() & engine::RigidbodyConstraints::FreezeRotation,
            engine::RigidbodyConstraints::FreezeRotation);
}

TEST(BallDrag, TheBallFollowsAFingerThatStartedOnIt) {
  ThrowScene s;
  const glm::vec3 ball = s.rig.ball->position();
  const glm::vec2 onBall = s.ScreenOf(ball);
  const glm::vec2 target = s.ScreenOf({-10.0f, 0.0f, ball.z});
  s.Stroke({onBall, (onBall + target) * 0.5f, target, target});
  EXPECT_FALSE(s.rig.drag->CanMove());  // released
  EXPECT_FALSE(s.controller->dragged);
  s.t.RunFor(0.5f);
  EXPECT_NEAR(s.rig.ball->position().x, -10.0f, 0.3f);
  EXPECT_NEAR(s.rig.ball->position().z, ball.z, 1e-3f);
  EXPECT_FALSE(s.controller->thrown);
}

TEST(BallDrag, ATouchThatStartsOffTheBallDoesNotMoveIt) {
  ThrowScene s;
  const glm::vec3 ball = s.rig.ball->position();
  // The pins lie towards -z, so this point is 40 further up the lane than the ball as well as off
  // to its side.
  const glm::vec2 beside = s.ScreenOf({15.0f, 0.0f, ball.z - 40.0f});
  s.Stroke({beside, beside + glm::vec2(-60, 0), beside + glm::vec2(-120, 0)});
  s.t.RunFor(0.5f);
  EXPECT_NEAR(s.rig.ball->position().x, ball.x, 1e-4f);
}

TEST(BallDrag, TheTargetStaysWithinNineteenOfTheCentre) {
  struct Case {
    float target, settled;
  };
  const Case cases[] = {{25.0f, 19.0f}, {-40.0f, -19.0f}, {12.0f, 12.0f}};
  for (const auto& c : cases) {
    ThrowScene s;
    // Written without a touch, so the limit has to act while frames run: 25 must itself read back
    // as 19, not just stop the ball there.
    s.rig.drag->_movePosition.x = c.target;
    s.t.RunFor(1.0f);
    EXPECT_NEAR(s.rig.drag->_movePosition.x, c.settled, 1e-5f);
    EXPECT_NEAR(s.rig.ball->position().x, c.settled, 0.01f);
  }
}

TEST(BallDrag, ARisingSwipeTakesTheFingerFromTheDrag) {
  ThrowScene s;
  const glm::vec2 onBall = s.ScreenOf(s.rig.ball->position());
  // The stroke starts on the ball, as a drag does; only its climb of 400 pixels makes it a throw.
  s.Stroke({onBall, onBall + glm::vec2(0, 100), onBall + glm::vec2(0, 200), onBall + glm::vec2(0, 300),
            onBall + glm::vec2(0, 400)});
  EXPECT_TRUE(s.rig.drag->disableDrag());
  EXPECT_TRUE(s.controller->thrown);
}

TEST(BallDrag, PauseFreezesTheBallAndResumeGivesItsMotionBack) {
  ThrowScene s;
  // A ball rolling freely.
  s.rig.body->SetIsKinematic(false);
  s.rig.body->SetVelocity({0, 0, -200});
  s.state->PauseGame();
  EXPECT_TRUE(s.rig.body->isKinematic());
  s.state->ResumeGame();
  EXPECT_FALSE(s.rig.body->isKinematic());
  EXPECT_NEAR(s.rig.body->velocity().z, -200.0f, 1e-3f);

  // A held ball (at the foul line or on its path) stays held.
  s.rig.body->SetIsKinematic(true);
  // Resuming must restore the state found at the pause, not simply free the body, or a waiting
  // ball would start to fall or roll.
  s.state->PauseGame();
  s.state->ResumeGame();
  EXPECT_TRUE(s.rig.body->isKinematic());
}

TEST(BallDrag, TheSlideKeysMoveTheBallOnlyWhileTheBowlerHasTheControls) {
  for (bool controls : {true, false}) {
    SCOPED_TRACE(controls);
    ThrowScene s;
    s.state->SetControlsEnabled(controls);
    const float before = s.rig.ball->position().x;
    s.t->input.Push({engine::InputEvent::Type::KeyDown, 0, {}, engine::Key::Up});
    s.t.RunFor(0.3f);
    s.t->input.Push({engine::InputEvent::Type::KeyUp, 0, {}, engine::Key::Up});
    s.t.RunFor(0.3f);
    if (controls) {
      EXPECT_GT(std::abs(s.rig.ball->position().x - before), 1.0f);
    } else {
      EXPECT_NEAR(s.rig.ball->position().x, before, 1e-4f);
    }
  }
}
