/*
 * Bowls whole games through MatchFlow and checks what the GameController makes of them: rack
 * calls, turns, messages, prefs and the scene that follows. Most balls go through Bowl, which
 * plays out the messages after them. Where a test must look at the moment right after a ball, it
 * queues the count and calls FinishedBowl itself, then runs a few frames. That is also how the
 * last ball of a game is bowled, since waiting for its messages could leave the match scene and
 * its objects behind.
 */
#include <gtest/gtest.h>

#include "engine/Prefs.h"
#include "match/MatchFlowFixture.h"

using match_test::MatchFlow;

TEST(MatchFlow, OneBowlerPerfectGameFromSetUpToTheResultScene) {
  MatchFlow m(1);
  EXPECT_EQ(m.pins->calls.front(), "setup");
  EXPECT_EQ(m.t->prefs.GetInt("Game Gutters"), 0);
  m.Start();
  for (int i = 0; i < 11; ++i) m.Bowl(10);
  // Eleven strikes so far: the first two get the strike message, and the third to the eleventh get
  // the turkey, which makes nine.
  EXPECT_EQ(m.CountSound("Sound/InGame/message_strike"), 2);
  EXPECT_EQ(m.CountSound("Sound/InGame/message_turkey_gobbles"), 9);
  m.pins->counts.push_back(10);
  m.controller().FinishedBowl();
  ASSERT_TRUE(m.t.RunUntil([&] { return !m.inMatch(); }, 15.0f));
  EXPECT_EQ(m.t->activeScene(), "GameOver");
  EXPECT_EQ(m.CountSound("Sound/InGame/message_perfect"), 1);
  EXPECT_EQ(m.t->prefs.GetInt("Best Score"), 300);
  EXPECT_EQ(m.t->prefs.GetInt("TotalPerfectsMade"), 1);
  EXPECT_EQ(m.t->prefs.GetInt("Player0TotalScore"), 300);
}

// Pins left standing are respotted, while a strike or a spare brings a full rack. A tenth of three
// balls makes four calls, one per ball and one for the end of the turn. The open 7, 2 makes two,
// because its second ball goes straight to the rack that ends the turn.
TEST(MatchFlow, RacksAfterEveryBallOfTheTenthFrame) {
  struct Case {
    const char* what;
    std::vector<int> tenth;
    std::vector<std::string> expect;  // rack calls made after the tenth frame's balls
  };
  // The last entry is the full rack that ends the turn.
  const Case cases[] = {
      {"strike, strike, strike", {10, 10, 10}, {"restand", "restand", "restand", "restand"}},
      {"strike, 7, 3", {10, 7, 3}, {"restand", "respot", "respot", "restand"}},
      {"7, spare, 5", {7, 3, 5}, {"respot", "restand", "respot", "restand"}},
      {"open 7, 2", {7, 2}, {"respot", "restand"}},
  };
  for (auto& c : cases) {
    MatchFlow m(1);
    m.Start();
    // Nine frames of gutters lead up to the tenth without any bonus reaching into it.
    for (int frame = 0; frame < 9; ++frame) {
      m.Bowl(0);
      m.Bowl(0);
    }
    // Drops the calls from the set-up and the first nine frames, so the list compared below starts
    // with the tenth.
    m.pins->calls.clear();
    for (size_t i = 0; i + 1 < c.tenth.size(); ++i) m.Bowl(c.tenth[i]);
    m.pins->counts.push_back(c.tenth.back());
    m.controller().FinishedBowl();
    m.t.Frames(2);
    EXPECT_EQ(m.pins->calls, c.expect) << c.what;
    EXPECT_TRUE(m.data().playersData[0].gameFinished) << c.what;
    ASSERT_TRUE(m.t.RunUntil([&] { return !m.inMatch(); }, 15.0f)) << c.what;
    EXPECT_EQ(m.t->activeScene(), "GameOver") << c.what;
  }
}

TEST(MatchFlow, FourBowlersRotateAndTheFirstToFinishGetsItsMessageWhileOthersBowlOn) {
  MatchFlow m(4);
  m.Start();
  std::vector<int> order;
  for (int frame = 0; frame < 10; ++frame)
    for (int p = 0; p < 4; ++p) {
      // Noted once per turn, before its two balls, so the list ends with forty entries.
      order.push_back(m.controller().currentPlayerNumber);
      EXPECT_EQ(m.t->prefs.GetInt("CurrentPlayer"), m.controller().currentPlayerNumber);
      // The very last turn ends the match, so it is left for the code after the loop, where its
      // final ball is bowled by hand.
      if (frame == 9 && p == 3) break;
      m.Bowl(3);
      m.Bowl(4);
      if (frame == 9 && p == 0) {
        // Bowler 1 has finished: its final score shows while the others still bowl.
        EXPECT_TRUE(m.data().playersData[0].gameFinished);
        EXPECT_FALSE(m.data().playersData[1].gameFinished);
        // The final score comes with either the claps or the high score cheer. The sum accepts
        // either one, but not both and not a repeat.
        EXPECT_EQ(m.CountSound("Sound/InGame/game_end_game_claps") + m.CountSound("Sound/InGame/game_high_score_cheer"), 1);
        EXPECT_TRUE(m.inMatch());
      }
    }
  // Entry 5, the second bowler's second turn, must be 5 % 4 = 1.
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], int(i % 4)) << "ball " << i;
  m.Bowl(3);
  m.pins->counts.push_back(4);
  m.controller().FinishedBowl();
  ASSERT_TRUE(m.t.RunUntil([&] { return !m.inMatch(); }, 20.0f));
  EXPECT_EQ(m.t->activeScene(), "PassGameOver");
  // Ten open frames of 3 and 4 make 70 for each bowler.
  for (int p = 0; p < 4; ++p) EXPECT_EQ(m.t->prefs.GetInt("Player" + std::to_string(p) + "TotalScore"), 70);
  EXPECT_EQ(m.t->prefs.GetInt("Number Of Games Played"), 0) << "a several-bowler game is no career game";
}

TEST(MatchFlow, ATapEndsTheMessageOnScreenAtOnce) {
  MatchFlow m(1);
  // Called directly because Start would wait until the message is over, and the tap needs one
  // still on screen.
  m.controller().TextLoaderWithoutDelay();
  m.t.Frames(3);
  ASSERT_TRUE(m.controller().animPlaying);
  m.t->input.Push({engine::InputEvent::Type::TouchDown, 0, {270, 300}});
  m.t.Frames(1);
  EXPECT_FALSE(m.controller().animPlaying);
  EXPECT_EQ(m.controller().curAnimObject, nullptr);
}

TEST(MatchFlow, TwoBowlersStrikeMessageThenBoardsTurnAndPlayerTwoIsAnnounced) {
  MatchFlow m(2);
  m.Start();
  m.pins->counts.push_back(10);
  m.controller().FinishedBowl();
  m.t.Frames(2);
  ASSERT_TRUE(m.controller().scorePlaying) << "the strike message plays first";
  // The turn passes with the ball, but the boards follow only once the strike message is over.
  // Reading both here catches a board that turns too early.
  EXPECT_EQ(m.controller().currentPlayerNumber, 1) << "the turn has already passed";
  EXPECT_EQ(m.t->prefs.GetInt("SelectedScoreboard"), 0) << "boards wait for the message";
  m.t.RunUntil([&] { return !m.controller().scorePlaying; }, 5.0f);
  m.t.Frames(1);
  EXPECT_TRUE(m.controller().animPlaying) << "then the player message";
  EXPECT_EQ(m.t->prefs.GetInt("SelectedScoreboard"), 1);
}

// The positions are compared exactly, not within a tolerance. A score of 5 puts its one digit at x
// -4; 9 five times makes 45, whose digits stand at -4 and 0.
TEST(MatchFlow, FinalScoreDigitsStandWhereTheScoreNeedsThem) {
  struct Case { std::vector<int> balls; std::vector<float> xs; };
  const Case cases[] = {
      {{5}, {-4.0f}},
      {{9, 0, 9, 0, 9, 0, 9, 0, 9}, {-4.0f, 0.0f}},
  };
  for (auto& c : cases) {
    MatchFlow m(1);
    m.Start();
    int total = 0;
    for (int b : c.balls) total += b;
    // Gutters fill the game up to twenty balls, which ends it without changing the total.
    std::vector<int> balls = c.balls;
    while (balls.size() < 20) balls.push_back(0);
    for (size_t i = 0; i + 1 < balls.size(); ++i) m.Bowl(balls[i]);
    m.pins->counts.push_back(balls.back());
    m.controller().FinishedBowl();
    m.t.Frames(2);
    ASSERT_TRUE(m.controller().gameOverPlaying);
    std::vector<float> xs;
    // Slots without a digit are null and skipped, so the number of positions also checks the
    // number of digits.
    for (auto* d : m.controller().curNumText)
      if (d) xs.push_back(d->position().x);
    EXPECT_EQ(xs, c.xs) << "score " << total;
  }
}

// A ball is limited to the pins still standing, and a negative count becomes 0. After a 5, a count
// of 6 is taken as 5: the spare scores 10 + 3 = 13, and the second frame's 3 brings 16. In the
// tenth, 7 then 9 is taken as 7 and 3, and the bonus ball of 4 makes 14. The rack calls must
// follow the limited counts too.
TEST(MatchFlow, ABallCountAboveThePinsStandingCountsOnlyThePinsThatStood) {
  struct Case {
    const char* what;
    int openFrames;          // frames of two gutters bowled first
    std::vector<int> balls;  // then these, as the rack reports them
    int total;               // after the first two frames, or of the game
    std::vector<std::string> racks;
  };
  const Case cases[] = {
      {"5 then 6 is a spare", 0, {5, 6, 3, 0}, 13 + 3, {"respot", "restand", "respot", "restand"}},
      {"-2 then 12 is a gutter and a spare", 0, {-2, 12, 0, 0}, 10, {"respot", "restand", "respot", "restand"}},
      {"11 on the tenth's first ball is a strike", 9, {11, 10, 10}, 30, {"restand", "restand", "restand", "restand"}},
      {"7 then 9 in the tenth is a spare and its bonus", 9, {7, 9, 4}, 14, {"respot", "restand", "respot", "restand"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MatchFlow m(1);
    m.Start();
    for (int i = 0; i < 2 * c.openFrames; ++i) m.Bowl(0);
    m.pins->calls.clear();
    for (size_t i = 0; i + 1 < c.balls.size(); ++i) m.Bowl(c.balls[i]);
    m.pins->counts.push_back(c.balls.back());
    m.controller().FinishedBowl();
    m.t.Frames(2);
    const auto& bowler = m.data().playersData[0];
    EXPECT_EQ(m.pins->calls, c.racks);
    // With nine frames bowled first the cases finish the game, so the final total is compared. The
    // others stop after two frames, where only the running total has a meaning.
    if (c.openFrames == 9) {
      EXPECT_TRUE(bowler.gameFinished);
      EXPECT_EQ(bowler.totalScore, c.total);
    } else {
      EXPECT_EQ(bowler.RunningTotal(2), c.total);
    }
  }
}
