// The instant replay draws the last ball back from its recorded poses, holds
// the game still under it and leaves the match exactly as it would have been
// without it, whether it plays to its end or a tap skips it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/common/PreferenceKeys.h"
#include "game/common/Tags.h"
#include "game/match/CoachProgress.h"
#include "game/match/InGameHelpPage.h"
#include "game/match/InstantReplay.h"
#include "game/menus/MenuMain.h"
#include "game/scenes/GameScenes.h"
#include "game/throw/BallTrail.h"
#include "game/throw/PoseRecorder.h"
#include "support/TestEngine.h"
#include "tools/lanelab/SwipeBowler.h"

using Pindrake::InstantReplay;
using Pindrake::PoseFrame;
using Pindrake::PoseRecorder;
using Pindrake::ReplayWhen;

namespace {

enum class Watch { ToTheEnd, SkipByTap };

// A single-player match bowled by simulated swipes, with each log line kept from before the scene
// loads. Two games with the same seed and the same number of balls can therefore be compared line
// by line.
struct Game {
  testing_support::TestEngine t;
  lanelab::SwipeBowler bowler{-8.0f};
  std::vector<std::string> log;
  int replays = 0;

  // The seed and the preferences are set before the scene loads, so that its objects start from
  // them. The coach's steps are skipped so they do not come between the swipes.
  Game(ReplayWhen when, unsigned seed) {
    t->random.Seed(seed);
    t->prefs.SetInt("numberOfPlayers", 1);
    t->prefs.SetInt(Pindrake::PreferenceKeys::replayWhen, int(when));
    Pindrake::CoachProgress::SkipAll(t->prefs);
    t->log.AddListener([this](const engine::LogEntry& entry) { log.push_back(entry.text); });
    Pindrake::RegisterGameScenes(*t);
    t->LoadSceneImmediately("main");
  }
  InstantReplay* replay() { return t->FindObjectOfType<InstantReplay>(); }
  // Bowls `balls` balls by swipes, each replay watched or skipped.
  void Bowl(int balls, Watch watch, const std::function<void()>& duringReplay = {}) {
    // Countdowns in polls of the condition below; -1 means idle. On the first poll of a replay
    // skipIn is set to 45 and lowered at once, so the tap comes on the 45th poll. The finger lifts
    // three polls after that.
    int skipIn = -1, liftIn = -1;
    const glm::vec2 middle(0.5f * float(t->screen.width), 0.5f * float(t->screen.height));
    t.RunUntil(
        [&] {
          // The finger that skipped lifts a little later, the replay gone by then.
          if (liftIn > 0 && --liftIn == 0) t->input.Push({engine::InputEvent::Type::TouchUp, 0, middle});
          auto* r = replay();
          if (r && r->playing()) {
            // A negative skipIn marks the first poll of a replay, so one that plays to its end is
            // counted once.
            if (skipIn < 0) {
              ++replays;
              skipIn = 45;  // a look first, then the tap
            }
            if (duringReplay) duringReplay();
            if (watch == Watch::SkipByTap && --skipIn == 0) {
              t->input.Push({engine::InputEvent::Type::TouchDown, 0, middle});
              liftIn = 3;
            }
            // While a replay runs the bowler gets no frames and the shots are not checked, so the
            // condition cannot be met in the middle of one.
            return false;
          }
          skipIn = -1;
          // A help page is closed before the bowler's next frame, so it does not hold up the
          // swipes.
          if (auto* root = Pindrake::MenuMain::instance(*t))
            if (auto* help = dynamic_cast<Pindrake::InGameHelpPage*>(root->currentPage())) help->ExitHelp();
          bowler.Frame(*t);
          // Shots() counts the whole log, so `balls` is a total since the game began and not a
          // number to add with each call.
          return Shots() >= balls;
        },
        600.0f);
  }
  // Searching backwards from position 0 can match only at the start, so this counts lines that
  // begin with the prefix, not lines that merely contain it.
  int Shots() const {
    int n = 0;
    for (const auto& line : log) n += line.rfind("Shot:", 0) == 0;
    return n;
  }
  // Leaves out the lines that a replay itself adds, which a game without replays cannot have. The
  // rest keep their order.
  std::vector<std::string> LogWithoutReplays() const {
    std::vector<std::string> out;
    for (const auto& line : log)
      if (line.rfind("Replay:", 0) != 0) out.push_back(line);
    return out;
  }
};

// Compared exactly, with no tolerance: at both ends the replay has to show the recorded pose
// itself, not one blended close to it.
bool SamePose(const Pindrake::Pose& a, const Pindrake::Pose& b) {
  return a.position == b.position && a.rotation == b.rotation;
}

}  // namespace

TEST(InstantReplay, WhenItPlaysByItself) {
  // Bit n of `standing` is pin n + 1, so 1u << 6 is the 7 pin and 1u << 9 the 10 pin. No pins
  // standing is a strike only when the ball met a full rack; otherwise it finished a spare.
  const struct {
    ReplayWhen when;
    unsigned standing;
    bool fullRack, due;
  } cases[] = {
      {ReplayWhen::StrikesAndSplits, 0u, true, true},                                  // strike
      {ReplayWhen::StrikesAndSplits, (1u << 6) | (1u << 9), true, true},               // 7-10
      {ReplayWhen::StrikesAndSplits, (1u << 3) | (1u << 5), true, true},               // 4-6
      {ReplayWhen::StrikesAndSplits, (1u << 1) | (1u << 6), true, true},               // 2-7
      {ReplayWhen::StrikesAndSplits, (1u << 5) | (1u << 9), true, false},              // 6-10 stand together
      {ReplayWhen::StrikesAndSplits, (1u << 0) | (1u << 6) | (1u << 9), true, false},  // head pin up
      {ReplayWhen::StrikesAndSplits, 1u << 9, true, false},                            // single pin
      {ReplayWhen::StrikesAndSplits, 0u, false, false},                                // a spare, not a strike
      {ReplayWhen::Always, 1u << 9, false, true},
      {ReplayWhen::Never, 0u, true, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(InstantReplay::IsDue(c.when, c.standing, c.fullRack), c.due) << int(c.when) << " " << c.standing;
}

TEST(InstantReplay, DrawsTheRecordedPosesFromTheFirstToTheLast) {
  Game g(ReplayWhen::Always, 7);
  std::vector<PoseFrame> drawn;
  auto* replay = g.replay();
  ASSERT_NE(replay, nullptr);
  auto* ball = g.t->FindWithTag(Pindrake::Tags::bowlingBall);
  const float timeAtStart = g.t->time.time;
  float frozenAt = -1.0f;
  // Runs on each poll while the replay plays. It keeps what was drawn and takes the game time of
  // the first poll as the value that all later ones must match.
  g.Bowl(1, Watch::ToTheEnd, [&] {
    drawn.push_back(replay->drawn());
    if (frozenAt < 0.0f) frozenAt = g.t->time.time;
    EXPECT_EQ(g.t->time.time, frozenAt) << "the game stands still under the replay";
    EXPECT_FALSE(ball->GetComponent<engine::MeshRenderer>()->enabled()) << "the real ball is hidden";
  });
  EXPECT_GT(frozenAt, timeAtStart);
  // With exactly one replay, the first and last entries of `drawn` are the two ends of the same
  // run.
  ASSERT_EQ(g.replays, 1);
  const auto* recorder = ball->GetComponent<PoseRecorder>();
  ASSERT_GT(recorder->frameCount(), 50) << "a second or more of the ball";
  EXPECT_LE(size_t(recorder->frameCount()), recorder->capacity());
  ASSERT_GT(drawn.size(), size_t(recorder->frameCount())) << "half speed: more frames drawn than recorded steps";
  // The recorder still holds the ball just replayed, so its first and last frames can be set
  // against what was drawn.
  const PoseFrame& first = recorder->frame(0);
  const PoseFrame& last = recorder->frame(recorder->frameCount() - 1);
  EXPECT_TRUE(SamePose(drawn.front().ball, first.ball));
  EXPECT_TRUE(SamePose(drawn.back().ball, last.ball));
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_TRUE(SamePose(drawn.front().pins[i], first.pins[i])) << "pin " << i + 1;
    EXPECT_TRUE(SamePose(drawn.back().pins[i], last.pins[i])) << "pin " << i + 1;
  }
  // Whether pins are shown is recorded apart from their poses, so equal poses alone would not
  // prove the last picture right.
  EXPECT_EQ(drawn.back().pinsShown, last.pinsShown);
  // The ball went down the lane in the replay as it did.
  EXPECT_LT(drawn.back().ball.position.z, drawn.front().ball.position.z - 500.0f);
  EXPECT_TRUE(ball->GetComponent<engine::MeshRenderer>()->enabled()) << "the real ball is back";
}

TEST(InstantReplay, TheMatchGoesOnAsWithoutIt) {
  constexpr int kBalls = 6;
  constexpr unsigned kSeed = 11;
  // The game without replays is the yardstick. The others use its seed, so a replay that disturbed
  // the game's state or its random numbers could show up as a different line in the log.
  Game off(ReplayWhen::Never, kSeed);
  off.Bowl(kBalls, Watch::ToTheEnd);
  // Bowl gives up after its time limit, so this makes sure the yardstick holds all six balls
  // before anything is compared with it.
  ASSERT_EQ(off.Shots(), kBalls);
  EXPECT_EQ(off.replays, 0);
  for (Watch watch : {Watch::ToTheEnd, Watch::SkipByTap}) {
    SCOPED_TRACE(watch == Watch::ToTheEnd ? "watched" : "skipped");
    Game on(ReplayWhen::Always, kSeed);
    on.Bowl(kBalls, watch);
    EXPECT_EQ(on.replays, kBalls);
    // Compares whole logs in order, so a difference that leaves the score alone is caught as long
    // as it is logged.
    EXPECT_EQ(on.LogWithoutReplays(), off.LogWithoutReplays());
  }
}

TEST(BallTrail, DrawnWhileTheNextBallIsLinedUpUnlessTurnedOff) {
  // The stored value is turned round: 0 leaves the trail on and 1 turns it off.
  for (int stored : {0, 1}) {
    Game g(ReplayWhen::Never, 3);
    g.t->prefs.SetInt(Pindrake::PreferenceKeys::ballTrail, stored);
    auto* trail = g.t->FindObjectOfType<Pindrake::BallTrail>();
    ASSERT_NE(trail, nullptr);
    // Lets the scene run a little without a throw. The trail must stay hidden under both settings,
    // as there is no path to draw.
    g.t.Frames(5);
    EXPECT_FALSE(trail->shown()) << "no ball yet";
    g.Bowl(1, Watch::ToTheEnd);
    g.t.Frames(2);
    EXPECT_EQ(trail->shown(), stored == 0);
  }
}
