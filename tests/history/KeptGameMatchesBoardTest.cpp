// A seeded single game on the real lane and rack: the history keeps exactly
// the balls its scoreboard shows, with the pins each left standing.
#include <gtest/gtest.h>

#include <bit>
#include <fstream>

#include "game/history/HistoryStore.h"
#include "game/match/Activation.h"
#include "game/match/ScoreBoardData.h"
#include "game/scenes/GameScenes.h"
#include "support/TestEngine.h"
#include "tools/lanelab/GameLab.h"

using namespace Pindrake;

namespace {

// The scoreboard's balls in order: frames 1 to 9 from their two balls (one
// after a strike), the tenth frame's from slots 10 to 12.
std::vector<int> BallsOnTheBoard(const ScoreData& s) {
  std::vector<int> balls;
  for (int f = 1; f <= 9; ++f) {
    balls.push_back(s.Slot(f).frameBall1);
    if (s.Slot(f).frameBall1 < 10) balls.push_back(s.Slot(f).frameBall2);
  }
  const int b1 = s.Slot(10).frameBall1, b2 = s.Slot(11).frameBall1;
  balls.push_back(b1);
  balls.push_back(b2);
  if (b1 == 10 || b1 + b2 == 10) balls.push_back(s.Slot(12).frameBall1);
  return balls;
}

}  // namespace

TEST(KeptGame, ASeededGamesEntryMatchesItsScoreboardBallForBall) {
  // Straight from the middle (splits and open frames) and a hook into the pocket (strikes).
  const lanelab::Throw lines[] = {{0.0f, 0.0f, SwipeDirection::Straight}, {0.5f, -12.0f, SwipeDirection::RightToLeft}};
  for (unsigned seed : {7u, 20270103u}) {
    const auto& line = lines[seed % 2];
    testing_support::TestEngine t;
    t->random.Seed(seed);
    t->prefs.SetInt("numberOfPlayers", 1);
    t->prefs.SetInt("AlleyInUse", 3);
    t->prefs.SetInt("BowlingBallInUse", 5);
    Activation::Of(*t).isActiveSingle = true;
    RegisterGameScenes(*t);
    ASSERT_TRUE(t->LoadSceneImmediately("main"));
    ScoreData board;
    lanelab::LineBowler bowler(line);
    for (float time = 0.0f; time < lanelab::kGiveUpAfter && t->activeScene() == "main";
         time += testing_support::kFrame) {
      t.Frames(1);
      lanelab::KeepBoard(*t, 0, board);
      bowler.Frame(*t);
    }
    ASSERT_EQ(t->activeScene(), "GameOver") << "seed " << seed;

    const auto& games = HistoryStore::Of(*t).history().games();
    ASSERT_EQ(games.size(), 1u) << "seed " << seed;
    const KeptGame& kept = games.front();
    EXPECT_EQ(kept.mode, KeptMode::Single);
    EXPECT_EQ(kept.alley, 3);
    EXPECT_EQ(kept.ball, 5);
    EXPECT_EQ(kept.score(), board.totalScore) << "seed " << seed;
    ASSERT_EQ(kept.bowlers.size(), 1u);
    const auto& balls = kept.bowlers.front().balls;
    const std::vector<int> onBoard = BallsOnTheBoard(board);
    ASSERT_EQ(balls.size(), onBoard.size()) << "seed " << seed;
    int frame = 1, ball = 1;
    for (size_t i = 0; i < balls.size(); ++i) {
      EXPECT_EQ(balls[i].down, onBoard[i]) << "seed " << seed << " ball " << i;
      const PinMask before = StandingBefore(balls, i);
      EXPECT_EQ(balls[i].left & ~before, 0) << "a pin stood up again, ball " << i;
      EXPECT_EQ(std::popcount(unsigned(before)) - std::popcount(unsigned(balls[i].left)), balls[i].down)
          << "seed " << seed << " ball " << i << ": the pins left do not match the pins down";
      EXPECT_EQ(balls[i].frame, frame) << "ball " << i;
      EXPECT_EQ(balls[i].ball, ball) << "ball " << i;
      const bool frameOver = frame < 10 && (ball == 2 || balls[i].left == 0);
      if (frameOver)
        ++frame, ball = 1;
      else
        ++ball;
    }
    // What the file holds reads back as the same game.
    std::ifstream in(HistoryStore::FileOf(t->prefs));
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::Log log;
    const GameHistory read = GameHistory::FromText(text, log);
    ASSERT_EQ(read.games().size(), 1u);
    EXPECT_EQ(read.games().front(), kept);
  }
}
