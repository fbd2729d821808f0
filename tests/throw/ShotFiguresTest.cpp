// The shot's figures the game measures on the ball, against the lane lab's own
// measure of the same seeded throws, and the units bowlers read them in.
#include <gtest/gtest.h>

#include <cmath>

#include "game/throw/ShotFigures.h"
#include "game/throw/ThrowSceneValues.h"
#include "tools/lanelab/LaneLab.h"

using Pindrake::ShotFigures;
using Pindrake::SwipeDirection;
namespace ShotUnits = Pindrake::ShotUnits;

TEST(ShotUnits, BoardsCountFromTheBowlersRight) {
  struct Case {
    float x;
    int board;
  };
  constexpr float kBoard = 48.0f / 39.0f;
  const Case cases[] = {{-24.0f, 1},
                        {-24.0f + 0.99f * kBoard, 1},
                        {-24.0f + 1.01f * kBoard, 2},
                        {0.0f, 20},
                        {-24.0f + 5.5f * kBoard, 6},
                        {24.0f - 0.5f * kBoard, 39},
                        {24.0f, 39},
                        {-30.0f, 1},
                        {30.0f, 39}};
  for (const Case& c : cases) EXPECT_EQ(ShotUnits::BoardAt(c.x), c.board) << "x " << c.x;
  // The arrows' V as the lane shows it: board 20 furthest, twelve units nearer every five boards out.
  EXPECT_FLOAT_EQ(ShotUnits::ArrowsZ(0.0f), -192.0f);
  EXPECT_NEAR(ShotUnits::ArrowsZ(-24.0f + 14.5f * kBoard), -180.0f, 1e-3f);
  EXPECT_NEAR(ShotUnits::ArrowsZ(-24.0f + 34.5f * kBoard), -156.0f, 1e-3f);
}

TEST(ShotUnits, SpeedsAndHeadings) {
  // 20 mph is 8.9408 m/s; a unit is 0.8646 in.
  EXPECT_NEAR(ShotUnits::Mph(8.9408f / (0.8646f * 0.0254f)), 20.0f, 0.01f);
  EXPECT_NEAR(ShotUnits::Kmh(20.0f), 32.19f, 0.01f);
  EXPECT_NEAR(ShotUnits::HeadingDegrees(0.0f, -100.0f), 0.0f, 1e-5f);
  EXPECT_NEAR(ShotUnits::HeadingDegrees(100.0f, -100.0f), 45.0f, 1e-4f);
  EXPECT_NEAR(ShotUnits::HeadingDegrees(-100.0f, -100.0f), -45.0f, 1e-4f);
}

TEST(ShotUnits, LogLine) {
  ShotFigures shot;
  shot.releaseMph = 18.04f;
  shot.pinsMph = 16.96f;
  shot.arrowsBoard = 17;
  shot.contact.pin = 1;
  shot.contact.heading = -4.26f;
  EXPECT_EQ(Pindrake::ShotLogLine(shot, "7-10 split"),
            "Shot: release 18.0 mph, pins 17.0 mph, board 17, entry 4.3 deg, leave 7-10 split");
}

// Straight balls and hooks of every width, from both sides.
TEST(ShotFigures, MatchTheLaneLabsContactForTheSameThrows) {
  struct Case {
    const char* name;
    lanelab::Throw line;
    unsigned seed;
    int board;  // at the arrows; 0 where the path decides it
  };
  const Case cases[] = {
      {"straight centre", {0.0f, 0.0f, SwipeDirection::Straight}, 1, 20},
      {"straight from the right, angled", {-10.0f, -2.0f, SwipeDirection::Straight}, 2, 0},
      {"low hook", {0.0f, 3.0f, SwipeDirection::LeftToRight}, 3, 0},
      {"medium hook", {6.0f, 12.0f, SwipeDirection::LeftToRight}, 4, 0},
      {"wide hook from the right", {-12.0f, -18.0f, SwipeDirection::RightToLeft}, 5, 0},
      {"medium hook from the left", {-6.0f, -12.0f, SwipeDirection::RightToLeft}, 6, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const lanelab::Outcome ball = lanelab::Bowl(c.line, c.seed);
    ASSERT_GE(ball.firstContact, 0.0f) << "never reached the pins";
    const ShotFigures& shot = ball.shot;
    ASSERT_TRUE(shot.contact.happened());
    EXPECT_NEAR(shot.pinsMph, ball.contactMph, 0.01f * ball.contactMph);
    EXPECT_NEAR(shot.contact.heading, ball.entryAngle, std::max(0.01f * std::fabs(ball.entryAngle), 0.01f));
    EXPECT_NEAR(shot.entryDegrees(), std::fabs(ball.entryAngle), 0.05f);
    // A straight path is run at the release speed throughout; a hook's first
    // stretch at its own pace, which its timing sets.
    if (c.line.direction == SwipeDirection::Straight) {
      EXPECT_NEAR(shot.releaseMph, lanelab::Mph(Pindrake::ThrowSceneValues::kReleaseSpeed), 0.01f * shot.releaseMph);
      EXPECT_GT(shot.releaseMph, shot.pinsMph);
    }
    EXPECT_GT(shot.releaseMph, 12.0f);
    EXPECT_LT(shot.releaseMph, 22.0f);
    EXPECT_GE(shot.arrowsBoard, 1);
    EXPECT_LE(shot.arrowsBoard, 39);
    if (c.board) {
      EXPECT_EQ(shot.arrowsBoard, c.board);
    }
    EXPECT_LE(shot.contact.pin, 10);
    // Only a ball within a ball's and a pin's half width of the head pin (7.7)
    // can meet it first; the offset is taken a step short of the contact.
    if (shot.contact.pin == 1) {
      EXPECT_LT(std::fabs(shot.contact.offsetFromHeadPin), 10.0f);
    }
    EXPECT_EQ(shot.contact.fromTheRight(), ball.entryAngle > 0.0f);
  }
}
