// A kept game's scoreboard worked out from its balls alone: the marks and the
// running totals a scoresheet shows.
#include <gtest/gtest.h>

#include "game/history/BoardMarks.h"
#include "history/HistoryFixture.h"

using namespace Pindrake;
using namespace history_test;

namespace {
std::string MarksOf(const std::array<BoardFrame, 10>& board) {
  std::string text;
  for (const auto& frame : board) {
    if (!text.empty()) text += ' ';
    for (const auto& mark : frame.marks) text += mark;
  }
  return text;
}
std::vector<int> TotalsOf(const std::array<BoardFrame, 10>& board) {
  std::vector<int> totals;
  for (const auto& frame : board) totals.push_back(frame.total);
  return totals;
}
}  // namespace

TEST(BoardMarks, MarksAndRunningTotalsOfKnownGames) {
  // Gutter then 9 pins; a strike; 7 then a spare; ... a tenth of strike, 7, spare.
  std::vector<std::vector<PinMask>> frames = {{kFullRack, Pins({10})},
                                              {kStrike},
                                              {Pins({1, 2, 3}), 0},
                                              {Pins({7}), Pins({7})},
                                              {kStrike},
                                              {kStrike},
                                              {kStrike},
                                              {Pins({5}), 0},
                                              {Pins({6, 10}), 0},
                                              {kStrike, Pins({4, 7, 8}), 0}};
  struct Case {
    const char* name;
    KeptGame game;
    std::string marks;
    std::vector<int> totals;
  };
  const Case cases[] = {
      {"perfect", PerfectGame(), "X X X X X X X X X XXX", {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}},
      {"spares", SevenPinSpares(), "9/ 9/ 9/ 9/ 9/ 9/ 9/ 9/ 9/ 9/X", {19, 38, 57, 76, 95, 114, 133, 152, 171, 191}},
      {"mixed", GameOf(frames, 0), "-9 X 7/ 9- X X X 9/ 8/ X7/", {9, 29, 48, 57, 87, 116, 136, 154, 174, 194}},
  };
  for (const auto& c : cases) {
    const auto board = BoardOf(c.game.bowlers.front().balls);
    EXPECT_EQ(MarksOf(board), c.marks) << c.name;
    EXPECT_EQ(TotalsOf(board), c.totals) << c.name;
  }
}

TEST(BoardMarks, AFrameWaitingForItsBonusHasNoTotalYet) {
  // Three frames of a game cut short: a strike waits for two more balls.
  const KeptGame game = GameOf({{Pins({7}), 0}, {kStrike}, {Pins({4})}}, 0);
  const auto board = BoardOf(game.bowlers.front().balls);
  EXPECT_EQ(board[0].total, 20) << "the spare with the strike after it";
  EXPECT_EQ(board[1].total, -1) << "one ball of its bonus still to come";
  EXPECT_EQ(board[2].total, -1);
  EXPECT_TRUE(board[3].marks.empty());
}
