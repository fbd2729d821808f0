/*
 * Plays games through the scoring objects and compares the score model, the marks, the running
 * totals and the messages with tables and with a separate calculation. A bowled ball changes the
 * bowler's score record, and the scene's recorders keep what the scoreboard and the message
 * display were told to show. SettledTotals works out the totals from the ball list alone, so an
 * error in the model cannot hide in the expected values. The remaining tests look at the model's
 * fields, several bowlers, and balls that must be ignored or corrected.
 */
#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "game/match/FrameMessage.h"
#include "game/match/ScoreData.h"
#include "match/ScoringScene.h"

using namespace Pindrake;
using match_testing::ScoringScene;
using match_testing::Join;
using match_testing::Repeat;

namespace {

// Cumulative score of each frame that the balls so far settle, by the usual
// frame-by-frame walk over the ball list.
std::vector<std::optional<int>> SettledTotals(const std::vector<int>& balls, size_t count) {
  // An empty entry means that the frame's total is not known yet, which differs from a known total
  // of 0.
  std::vector<std::optional<int>> out(10);
  // Hides the balls not bowled yet: the list holds the whole game, but only the first count balls
  // may be used.
  const auto at = [&](size_t k) { return k < count ? std::optional<int>(balls[k]) : std::nullopt; };
  size_t i = 0;
  int sum = 0;
  for (int f = 0; f < 10; ++f) {
    std::optional<int> frame;
    if (!at(i)) break;
    // A strike uses one ball and needs the next two before it has a score. For 10, 3, 4 nothing
    // settles until the third ball, and then the totals are 17 and 24. The tenth frame needs no
    // case of its own, as its fill balls serve as the bonus balls.
    if (*at(i) == 10) {
      if (at(i + 2)) frame = 10 + *at(i + 1) + *at(i + 2);
      i += 1;
    } else if (at(i + 1) && *at(i) + *at(i + 1) == 10) {
      if (at(i + 2)) frame = 10 + *at(i + 2);
      i += 2;
    } else if (at(i + 1)) {
      frame = *at(i) + *at(i + 1);
      i += 2;
    }
    // A running total needs all the frames before it, so the walk ends at the first open one.
    if (!frame) break;
    sum += *frame;
    out[static_cast<size_t>(f)] = sum;
  }
  return out;
}

char Letter(FrameMessage m) {
  switch (m) {
    case FrameMessage::Strike: return 'X';
    case FrameMessage::Spare: return '/';
    case FrameMessage::Turkey: return 'T';
    case FrameMessage::None: return '.';
  }
  // Reached only by a value outside the listed ones; the question mark then makes the message
  // comparison fail visibly.
  return '?';
}

// Slots 1 to 12: the ball-1 mark then the ball-2 mark; "-" for a slot with no mark.
std::string MarksOf(const match_testing::ShownTexts& shown, int player) {
  // Frames 1 to 9 take one slot each, and the tenth takes slots 10 to 12 with one ball apiece. A
  // closing 7, 3, 5 therefore reads "7 / 5", while an open tenth frame leaves "-" at the end.
  std::ostringstream out;
  for (int slot = 1; slot <= 12; ++slot) {
    std::string token;
    for (int ball = 1; ball <= 2; ++ball) {
      auto it = shown.marks.find({player, slot, ball});
      if (it != shown.marks.end()) token += it->second;
    }
    out << (slot > 1 ? " " : "") << (token.empty() ? "-" : token);
  }
  return out.str();
}

// One game with what must be seen along the way and at the end. shownAfter needs exactly one entry
// per ball, and boxes holds ten totals.
struct GameCase {
  const char* name;
  std::vector<int> balls;
  const char* marks;
  std::vector<int> boxes;       // running totals of frames 1 to 10 at the end
  int score;
  const char* messages;         // X strike, / spare, T turkey, P perfect game
  std::vector<int> shownAfter;  // boxes showing a total after each ball
};

// For twenty balls without a strike or spare: a box fills on every second ball, when its frame is
// finished.
const std::vector<int> kOpenFramesShown = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10};

// The board may show a total later than the rules would allow. In the perfect game frame 1 is
// settled at 30 after the third ball, yet the boxes stay blank until the twelfth, and then all ten
// fill. A Turkey message comes with each strike from the third in a row, so twelve strikes read as
// two X and ten T, unlike the career count of whole threes.
const std::vector<GameCase>& Games() {
  static const std::vector<GameCase> games = {
      {"gutter game", Repeat({0}, 20), "00 00 00 00 00 00 00 00 00 0 0 -", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, "",
       kOpenFramesShown},
      {"nine pins every frame", Repeat({9, 0}, 10), "90 90 90 90 90 90 90 90 90 9 0 -",
       {9, 18, 27, 36, 45, 54, 63, 72, 81, 90}, 90, "", kOpenFramesShown},
      {"all spares with a five", Repeat({5}, 21), "5/ 5/ 5/ 5/ 5/ 5/ 5/ 5/ 5/ 5 / 5",
       {15, 30, 45, 60, 75, 90, 105, 120, 135, 150}, 150, "//////////",
       {0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10}},
      {"strike and spare in turn", Join({Repeat({10, 5, 5}, 4), {10, 5, 5, 10}}), "X 5/ X 5/ X 5/ X 5/ X 5 / X",
       {20, 40, 60, 80, 100, 120, 140, 160, 180, 200}, 200, "X/X/X/X/X/X",
       {0, 0, 1, 2, 2, 3, 4, 4, 5, 6, 6, 7, 8, 8, 9, 10}},
      {"strikes into a tenth-frame spare", Join({Repeat({10}, 9), {7, 3, 5}}), "X X X X X X X X X 7 / 5",
       {30, 60, 90, 120, 150, 180, 210, 237, 257, 272}, 272, "XXTTTTTTT/", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 10}},
      {"perfect game", Repeat({10}, 12), "X X X X X X X X X X X X",
       {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}, 300, "XXTTTTTTTTTTP", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10}},
      {"eleven strikes then nine", Join({Repeat({10}, 11), {9}}), "X X X X X X X X X X X 9",
       {30, 60, 90, 120, 150, 180, 210, 240, 270, 299}, 299, "XXTTTTTTTTT", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10}},
      {"three strikes then seven two", Join({{10, 10, 10, 7, 2}, Repeat({0}, 12)}),
       "X X X 72 00 00 00 00 00 0 0 -", {30, 57, 76, 85, 85, 85, 85, 85, 85, 85}, 85, "XXT",
       {0, 0, 0, 0, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10}},
      {"ninth-frame strike then an open tenth", Join({Repeat({0}, 16), {10, 7, 2}}),
       "00 00 00 00 00 00 00 00 X 7 2 -", {0, 0, 0, 0, 0, 0, 0, 0, 19, 28}, 28, "X",
       {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 8, 10}},
      {"tenth-frame spare and fill ball", Join({Repeat({0}, 18), {7, 3, 5}}), "00 00 00 00 00 00 00 00 00 7 / 5",
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 15}, 15, "/", {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 9, 10}},
      {"tenth-frame strike, seven, three", Join({Repeat({0}, 18), {10, 7, 3}}), "00 00 00 00 00 00 00 00 00 X 7 3",
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 20}, 20, "X", {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 9, 10}},
      {"tenth-frame strike, gutter, five", Join({Repeat({0}, 16), {3, 4, 10, 0, 5}}),
       "00 00 00 00 00 00 00 00 34 X 0 5", {0, 0, 0, 0, 0, 0, 0, 0, 7, 22}, 22, "X",
       {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 9, 10}},
      {"tenth-frame gutter then ten is a spare", Join({Repeat({0}, 16), {3, 4, 0, 10, 5}}),
       "00 00 00 00 00 00 00 00 34 0 / 5", {0, 0, 0, 0, 0, 0, 0, 0, 7, 22}, 22, "/",
       {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 9, 10}},
      {"first-frame gutter then ten is a spare", Join({{0, 10, 5, 0}, Repeat({0}, 16)}),
       "0/ 50 00 00 00 00 00 00 00 0 0 -", {15, 20, 20, 20, 20, 20, 20, 20, 20, 20}, 20, "/",
       {0, 0, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10}},
      // The spare's own total must stay blank until its bonus ball.
      {"strike then a gutter-ten spare", Join({{10, 0, 10, 5, 0}, Repeat({0}, 14)}),
       "X 0/ 50 00 00 00 00 00 00 0 0 -", {20, 35, 40, 40, 40, 40, 40, 40, 40, 40}, 40, "X/",
       {0, 0, 1, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10}},
      {"ninth-frame strike then three tenth-frame strikes", Join({Repeat({0}, 16), {10, 10, 10, 10}}),
       "00 00 00 00 00 00 00 00 X X X X", {0, 0, 0, 0, 0, 0, 0, 0, 30, 60}, 60, "XXTT",
       {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 8, 8, 10}},
      // A fill ball of ten is marked and counted as a strike.
      {"tenth-frame strike, gutter, ten", Join({Repeat({0}, 18), {10, 0, 10}}), "00 00 00 00 00 00 00 00 00 X 0 X",
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 20}, 20, "XX", {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 9, 10}},
  };
  return games;
}

}  // namespace

TEST(FrameScoring, WholeGames) {
  for (const GameCase& game : Games()) {
    SCOPED_TRACE(game.name);
    ASSERT_EQ(game.shownAfter.size(), game.balls.size()) << "case table";
    ScoringScene scene;
    for (size_t i = 0; i < game.balls.size(); ++i) {
      scene.Bowl(game.balls[i]);
      // Whatever a box shows is that frame's settled running total.
      const auto settled = SettledTotals(game.balls, i + 1);
      // Only the boxes on show are compared, since a settled total may still be held back. The
      // number of boxes is checked separately against the case table.
      for (auto& [key, value] : scene.shown->totals) {
        const auto& expected = settled.at(static_cast<size_t>(key.second - 1));
        ASSERT_TRUE(expected.has_value()) << "box " << key.second << " shown unsettled after ball " << i + 1;
        EXPECT_EQ(value, *expected) << "box " << key.second << " after ball " << i + 1;
      }
      EXPECT_EQ(static_cast<int>(scene.shown->totals.size()), game.shownAfter[i]) << "after ball " << i + 1;
      if (!scene.shown->totals.empty()) {
        // The last key holds the highest box number. When it equals the number of boxes, no box
        // was skipped.
        EXPECT_EQ(scene.shown->totals.rbegin()->first.second, game.shownAfter[i]) << "boxes fill from the left";
      }
    }
    const ScoreData& score = scene.Score();
    EXPECT_TRUE(score.TenthFrameComplete());
    EXPECT_EQ(score.totalScore, game.score);
    EXPECT_EQ(scene.shown->finalScore[0], game.score);
    EXPECT_EQ(MarksOf(*scene.shown, 0), game.marks);
    std::vector<int> boxes;
    // Indexing adds a 0 for a box that was never shown. The count after the last ball has already
    // caught such a box, even in a gutter game where 0 is the right total.
    for (int box = 1; box <= 10; ++box) boxes.push_back(scene.shown->totals[{0, box}]);
    EXPECT_EQ(boxes, game.boxes);

    std::string messages;
    for (auto m : scene.messages->messages) messages += Letter(m);
    // The P is not a message; it is added here from the finished score, so that one string covers
    // both checks.
    if (IsPerfectGame(score)) messages += 'P';
    EXPECT_EQ(messages, game.messages);
  }
}

TEST(FrameScoring, TheModelHoldsSlotsFlagsAndCounters) {
  ScoringScene scene;
  scene.BowlAll({10, 10, 10, 7, 3});
  // A reference to the live record, so the checks after the later ball see its effect.
  const ScoreData& s = scene.Score();
  EXPECT_TRUE(s.Slot(1).isStrike && !s.Slot(1).isDouble);
  EXPECT_TRUE(s.Slot(2).isDouble && !s.Slot(2).isTurkey);
  EXPECT_TRUE(s.Slot(3).isTurkey);
  EXPECT_TRUE(s.Slot(4).isSpare && !s.Slot(4).isStrike);
  EXPECT_EQ(s.Slot(4).frameTotal, 0) << "the spare waits for its bonus ball";
  // The bonus is the two balls that follow, 7 + 3, which makes the third frame 20. The first is
  // worth 30 and the second 10 + 10 + 7 = 27.
  EXPECT_EQ(s.Slot(3).frameBonus, 10);
  EXPECT_EQ(s.Slot(3).frameTotal, 20);
  EXPECT_EQ(s.Slot(1).frameBall2, 0);
  EXPECT_EQ(s.totalScore, 30 + 27 + 20);
  EXPECT_EQ(s.currentFrame, 5);
  EXPECT_EQ(s.currentBowl, 1);
  EXPECT_EQ(s.checkStrikesInRow, 0);
  EXPECT_EQ(s.currentStrikesInRow, 0);
  EXPECT_EQ(s.currentSparesInRow, 1);
  // Done means that the frame's balls are bowled, not that its total is known: frame 4 is done
  // while its spare still waits.
  for (int n = 1; n <= 4; ++n) EXPECT_TRUE(s.Slot(n).frameDone) << n;
  EXPECT_FALSE(s.Slot(5).frameDone);
  scene.Bowl(4);
  EXPECT_EQ(s.currentBowl, 2);
  // The first ball of frame 5 is the bonus, so the spare settles at 10 + 4.
  EXPECT_EQ(s.Slot(4).frameTotal, 14);
  EXPECT_FALSE(s.Slot(5).frameDone) << "a first ball leaves the frame open";
}

TEST(FrameScoring, StartCreatesOneRecordPerBowler) {
  ScoringScene scene(3);
  ASSERT_EQ(scene.data->playersData.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const ScoreData& s = scene.Score(i);
    // Names count from 1 although the records are indexed from 0.
    EXPECT_EQ(s.playerName, std::to_string(i + 1));
    EXPECT_EQ(s.frames.size(), 13u);
    EXPECT_EQ(s.currentFrame, 1);
    EXPECT_EQ(s.currentBowl, 1);
    EXPECT_EQ(s.totalScore, 0);
    EXPECT_FALSE(s.gameFinished);
  }
}

// The frames alternate, so a strike bonus taken from the other bowler's balls would spoil both
// scores. Bowler 1 has ten open frames of 7, and the twelve messages are bowler 0's strikes.
TEST(FrameScoring, BowlersKeepSeparateGames) {
  ScoringScene scene(2);
  for (int frame = 1; frame <= 9; ++frame) {
    scene.Bowl(10, 0);
    scene.BowlAll({3, 4}, 1);
  }
  scene.BowlAll({10, 10, 10}, 0);
  scene.BowlAll({3, 4}, 1);
  EXPECT_EQ(scene.Score(0).totalScore, 300);
  EXPECT_EQ(scene.Score(1).totalScore, 70);
  EXPECT_EQ(MarksOf(*scene.shown, 0), "X X X X X X X X X X X X");
  EXPECT_EQ(MarksOf(*scene.shown, 1), "34 34 34 34 34 34 34 34 34 3 4 -");
  EXPECT_EQ((scene.shown->totals[{1, 10}]), 70);
  EXPECT_EQ(scene.shown->finalScore[0], 300);
  EXPECT_EQ(scene.messages->messages.size(), 12u) << "open frames show no message";
}

// Either a complete tenth frame or the finished flag has to stop further balls. The last case has
// bowled only nine frames, so there the flag alone must do it.
TEST(FrameScoring, BallsAfterTheGameAreIgnored) {
  struct Case { const char* name; std::vector<int> balls; bool finishedFlag; };
  for (const Case& c : {Case{"open tenth frame", Repeat({4, 5}, 10), false},
                        Case{"three tenth-frame balls", Repeat({10}, 12), false},
                        Case{"marked finished", Repeat({4, 5}, 9), true}}) {
    SCOPED_TRACE(c.name);
    ScoringScene scene;
    scene.BowlAll(c.balls);
    // A copy, not a reference, so later balls cannot change what is compared.
    const ScoreData before = scene.Score();
    // Also clears the flag in the first two cases, which leaves the complete tenth frame as their
    // only reason to ignore a ball.
    scene.data->playersData[0].gameFinished = c.finishedFlag;
    const auto marks = scene.shown->marks.size();
    scene.BowlAll({10, 10, 3});
    EXPECT_EQ(scene.Score().totalScore, before.totalScore);
    EXPECT_EQ(scene.Score().currentFrame, before.currentFrame);
    EXPECT_EQ(scene.shown->marks.size(), marks);
    EXPECT_TRUE(scene.t->log.Contains("ignored"));
  }
}

// 12 counts as 10 and -3 as 0. The strike is then worth 10 + 0 + 4 = 14 and the second frame 4,
// which gives 18.
TEST(FrameScoring, OutOfRangePinCountsAreClamped) {
  ScoringScene scene;
  scene.Bowl(12);
  scene.Bowl(-3);
  scene.Bowl(4);
  EXPECT_EQ(MarksOf(*scene.shown, 0).substr(0, 4), "X 04");
  EXPECT_EQ(scene.Score().totalScore, 14 + 4);
  EXPECT_TRUE(scene.t->log.Contains("clamped"));
}

// With one bowler only index 0 has a record. The ball for index 3 must be logged and must not land
// in bowler 0's game.
TEST(FrameScoring, NoBowlerRecordIsAnErrorNotACrash) {
  ScoringScene scene(1);
  scene.Bowl(7, 3);
  EXPECT_TRUE(scene.t->log.Contains("no score record for player 3"));
  EXPECT_EQ(scene.Score().currentFrame, 1);
}
