/*
 * Pins down how a swipe becomes a curve class and how that class spins the ball. SetupCurve is fed
 * sinuosity and depth pairs, and the direction, width and log lines it leaves are read back. A
 * full throw scene then shows that ResetSpline keeps the direction but replaces the width. The
 * spin test sets direction and width by hand, calls SetRotationValues and steps ApplyRotation,
 * reading the result from the ball's rotation.
 */
#include <gtest/gtest.h>

#include "ThrowTestScene.h"
#include "game/throw/BowlingBallSplineController.h"

using namespace Pindrake;

TEST(Classification, SinuosityAndDepthChooseClassAndProvisionalWidth) {
  struct Case {
    float sinuosity, depth;
    SwipeDirection direction;
    CurveWidth width;
  };
  // Sinuosity below 1 is no swipe, and up to 1.2 it is straight whatever the depth. Beyond that
  // the sign of the depth picks the side, with 0 counting as left to right, and the width grows:
  // 1.3 is still Low, 2.69 still Medium, 2.7 already Wide.
  const Case cases[] = {
      {0.99f, 5, SwipeDirection::None, CurveWidth::None},
      {1.0f, 5, SwipeDirection::Straight, CurveWidth::None},
      {1.2f, -30, SwipeDirection::Straight, CurveWidth::None},
      {1.25f, 10, SwipeDirection::LeftToRight, CurveWidth::Low},
      {1.3f, -10, SwipeDirection::RightToLeft, CurveWidth::Low},
      {1.3f, 0, SwipeDirection::LeftToRight, CurveWidth::Low},
      {1.35f, 10, SwipeDirection::LeftToRight, CurveWidth::Medium},
      {2.69f, -1, SwipeDirection::RightToLeft, CurveWidth::Medium},
      {2.7f, 1, SwipeDirection::LeftToRight, CurveWidth::Wide},
      {3.0f, -1, SwipeDirection::RightToLeft, CurveWidth::Wide},
  };
  testing_support::TestEngine t;
  auto* path = t->CreateObject("Ball")->AddComponent<BowlingBallSplineController>();
  for (const auto& c : cases) {
    path->SetupCurve(c.sinuosity, c.depth);
    EXPECT_EQ(path->swipeDirection(), c.direction) << c.sinuosity << " " << c.depth;
    EXPECT_EQ(path->curveWidth(), c.width) << c.sinuosity << " " << c.depth;
  }
  // Only the curved swipes log their sinuosity.
  std::vector<std::string> logged;
  // Searching with rfind from position 0 matches only at the start of the text, so other log
  // entries are skipped.
  for (const auto& entry : t->log.Recent())
    if (entry.text.rfind("Sinuosity: ", 0) == 0) logged.push_back(entry.text);
  // Seven of the ten rows curve, so seven lines are expected, in row order.
  EXPECT_EQ(logged, (std::vector<std::string>{"Sinuosity: 1.25", "Sinuosity: 1.3", "Sinuosity: 1.3",
                                              "Sinuosity: 1.35", "Sinuosity: 2.69", "Sinuosity: 2.7",
                                              "Sinuosity: 3"}));
}

TEST(Classification, TheAimAngleNotTheSwipeSetsTheWidthAtLaunch) {
  throw_tests::ThrowScene s;
  auto* path = s.rig.path;
  path->SetupCurve(3.0f, 40.0f);
  EXPECT_EQ(path->curveWidth(), CurveWidth::Wide);
  path->ResetSpline(0.0f);
  EXPECT_EQ(path->swipeDirection(), SwipeDirection::LeftToRight);
  EXPECT_EQ(path->curveWidth(), CurveWidth::Low);
}

TEST(Classification, SpinSpeedsUpToItsLimit) {
  testing_support::TestEngine t;
  auto* path = t->CreateObject("Ball")->AddComponent<BowlingBallSplineController>();
  path->SetSwipeDirection(SwipeDirection::Straight);
  path->SetCurveWidth(CurveWidth::None);
  path->SetRotationValues();
  EXPECT_FLOAT_EQ(path->rotationSpeed(), 0.6f);
  // Each call adds 0.3: 0.6 + 21 * 0.3 = 6.9, and the 22nd call must leave it there.
  for (int i = 0; i < 21; ++i) path->ApplyRotation();
  EXPECT_NEAR(path->rotationSpeed(), 6.9f, 1e-4f);
  path->ApplyRotation();
  EXPECT_NEAR(path->rotationSpeed(), 6.9f, 1e-4f);

  // The straight spin rolls the ball forward about -x: its top turns towards -z.
  auto& ball = path->gameObject();
  // Starting from no rotation, the pose after one call is that call's turn alone.
  ball.SetRotation(glm::quat(1, 0, 0, 0));
  path->ApplyRotation();
  const glm::vec3 top = ball.rotation() * glm::vec3(0, 1, 0);
  EXPECT_LT(top.z, 0.0f);
  EXPECT_NEAR(top.x, 0.0f, 1e-6f);

  // A hook also turns it about the vertical: left to right spins clockwise seen from above.
  path->SetSwipeDirection(SwipeDirection::LeftToRight);
  path->SetCurveWidth(CurveWidth::Wide);
  path->SetRotationValues();
  ball.SetRotation(glm::quat(1, 0, 0, 0));
  path->ApplyRotation();
  EXPECT_LT((ball.rotation() * glm::vec3(0, 0, 1)).x, 0.0f);
}
