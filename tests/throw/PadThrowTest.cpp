// The right stick throws through the swipe recogniser: the stroke a stick
// draws gets the class the same stroke drawn by a finger gets.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/input/ScriptedInput.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/LaneSceneValues.h"
#include "game/throw/BowlingBallSplineController.h"
#include "game/throw/PadSwipe.h"
#include "support/TestEngine.h"

namespace {

using Pindrake::CurveWidth;
using Pindrake::SwipeDirection;

struct Thrown {
  bool thrown = false;
  SwipeDirection direction = SwipeDirection::None;
  CurveWidth width = CurveWidth::None;
  float sinuosity = 0.0f;
};

// A single game up to its first ball, then `script` (times from now), then the ball's class.
Thrown Bowl(const std::string& script) {
  testing_support::TestEngine t;
  t->prefs.SetInt("numberOfPlayers", 1);
  Pindrake::RegisterGameScenes(*t);
  EXPECT_TRUE(t->LoadSceneImmediately("main"));
  engine::ScriptedInput input;
  const auto error = input.Parse("0.5 key escape\n" + script);
  EXPECT_FALSE(error) << (error ? error->message : "");
  const float start = t->time.unscaledTime;
  Thrown out;
  // A curved stroke's measure, as the recogniser logs it.
  const int listener = t->log.AddListener([&out](const engine::LogEntry& e) {
    if (e.text.rfind("Sinuosity: ", 0) == 0) out.sinuosity = std::stof(e.text.substr(11));
  });
  t.RunUntil(
      [&] {
        input.Pump(t->input, t->time.unscaledTime - start + testing_support::kFrame);
        const auto* ball = t->FindWithTag("BowlingBall");
        if (!ball || ball->position().z > Pindrake::lane::kBallStartZ - 20.0f) return false;
        out.thrown = true;
        if (const auto* spline = ball->GetComponent<Pindrake::BowlingBallSplineController>()) {
          out.direction = spline->swipeDirection();
          out.width = spline->curveWidth();
        }
        return true;
      },
      10.0f);
  t->log.RemoveListener(listener);
  return out;
}

constexpr glm::vec2 kScreen{540.0f, 960.0f};

// A swipe line from a full pull back to the push that lifts the stick's finger, bowed by `bend` pixels.
std::string SwipeLine(float bend) {
  const glm::vec2 from = Pindrake::PadSwipe::FingerAt({0.0f, 1.0f}, kScreen);
  const glm::vec2 to = Pindrake::PadSwipe::FingerAt({0.0f, -Pindrake::PadSwipe::kPushedOut}, kScreen);
  std::ostringstream line;
  line << "3.0 swipe " << from.x << ' ' << from.y << ' ' << to.x << ' ' << to.y << " 0.4 " << bend << '\n';
  return line.str();
}

// The same stroke, point for point, as right-stick positions.
std::string StickLines(float bend) {
  engine::ScriptedInput swipe;
  EXPECT_FALSE(swipe.Parse(SwipeLine(bend)));
  std::ostringstream lines;
  for (const auto& e : swipe.events()) {
    const glm::vec2 stick = Pindrake::PadSwipe::StickFor(e.event.position, kScreen);
    lines << e.time << " padaxis rightx " << std::clamp(stick.x, -1.0f, 1.0f) << '\n';
    lines << e.time << " padaxis righty " << std::clamp(stick.y, -1.0f, 1.0f) << '\n';
  }
  lines << swipe.endTime() + 0.2f << " padaxis rightx 0\n" << swipe.endTime() + 0.2f << " padaxis righty 0\n";
  return lines.str();
}

}  // namespace

TEST(PadThrow, AStickStrokeGetsTheClassOfTheSameSwipe) {
  struct Case {
    float bend;  // pixels; positive bows the stroke to its left
    SwipeDirection direction;
  };
  // Bows within the stick's reach (a quarter of the screen's height).
  const Case cases[] = {{0.0f, SwipeDirection::Straight},
                        {-170.0f, SwipeDirection::LeftToRight},
                        {170.0f, SwipeDirection::RightToLeft},
                        {-235.0f, SwipeDirection::LeftToRight}};
  std::vector<float> sinuosity;
  for (const Case& c : cases) {
    SCOPED_TRACE("bend " + std::to_string(c.bend));
    const Thrown finger = Bowl(SwipeLine(c.bend));
    const Thrown stick = Bowl(StickLines(c.bend));
    ASSERT_TRUE(finger.thrown);
    ASSERT_TRUE(stick.thrown);
    EXPECT_EQ(finger.direction, c.direction);
    EXPECT_EQ(stick.direction, finger.direction) << ToString(stick.direction) << " for " << ToString(finger.direction);
    EXPECT_EQ(stick.width, finger.width) << ToString(stick.width) << " for " << ToString(finger.width);
    // A finger's first move waits a frame behind its touch-down, so the points differ by a hair.
    EXPECT_NEAR(stick.sinuosity, finger.sinuosity, 5e-3f);
    sinuosity.push_back(stick.sinuosity);
  }
  EXPECT_EQ(sinuosity[0], 0.0f) << "a straight stroke is not measured as a curve";
  EXPECT_GT(sinuosity[3], sinuosity[1]) << "a deeper bow is the more sinuous";
}

TEST(PadThrow, AStickPulledBackAndLetGoThrowsNothing) {
  // A released stick springs back through the middle; it must not read as a short push.
  const Thrown t = Bowl("3.0 padaxis righty 1\n3.5 padaxis righty 0.3\n3.52 padaxis righty 0\n");
  EXPECT_FALSE(t.thrown);
  // The same pull-back finished with a push does throw.
  EXPECT_TRUE(Bowl("3.0 padaxis righty 1\n3.5 padaxis righty 0\n3.55 padaxis righty -1\n").thrown);
}
