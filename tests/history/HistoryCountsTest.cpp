// The history page's figures from games whose every ball is known.
#include <gtest/gtest.h>

#include <deque>

#include "game/history/HistoryCounts.h"
#include "history/HistoryFixture.h"

using namespace Pindrake;
using namespace history_test;

TEST(HistoryCounts, EachKnownGameCountsItsChancesAndMarks) {
  struct Case {
    const char* name;
    KeptGame game;
    int firstBalls, strikes, firstBallPins, spareChances, spares, splitChances, splitsConverted;
  };
  // A first ball is one thrown at a full rack, so the tenth frame can add more. Perfect: 9 + 3 =
  // 12. Seven-pin spares: ten balls of 9 pins and a bonus strike, 11 balls and 100 pins. The 7-10
  // misses take 8 pins ten times, and each split is a spare chance too.
  const Case cases[] = {
      {"perfect", PerfectGame(), 12, 12, 120, 0, 0, 0, 0},
      {"seven-pin spares", SevenPinSpares(), 11, 1, 100, 10, 10, 0, 0},
      {"7-10 misses", SevenTenMisses(), 10, 0, 80, 10, 0, 10, 0},
  };
  for (const auto& c : cases) {
    const HistoryCounts n = CountGame(c.game);
    EXPECT_EQ(n.games, 1) << c.name;
    EXPECT_EQ(n.points, c.game.score()) << c.name;
    EXPECT_EQ(n.firstBalls, c.firstBalls) << c.name;
    EXPECT_EQ(n.strikes, c.strikes) << c.name;
    EXPECT_EQ(n.firstBallPins, c.firstBallPins) << c.name;
    EXPECT_EQ(n.spareChances, c.spareChances) << c.name;
    EXPECT_EQ(n.spares, c.spares) << c.name;
    EXPECT_EQ(n.splitChances, c.splitChances) << c.name;
    EXPECT_EQ(n.splitsConverted, c.splitsConverted) << c.name;
  }
}

TEST(HistoryCounts, RatesHeatMapAndSinglePinsOverTheLatestGames) {
  // Fifty 7-10 games, then ten of seven-pin spares: the last ten and the
  // last fifty see different games.
  std::deque<KeptGame> games;
  for (int i = 0; i < 50; ++i) games.push_back(SevenTenMisses());
  for (int i = 0; i < 10; ++i) games.push_back(SevenPinSpares());

  // The newest games are at the back, so these are the ten of spares: 110 first balls, 10 of them
  // strikes, with the 7 left standing 100 times.
  const HistoryCounts ten = CountLatest(games, 10);
  EXPECT_EQ(ten.games, 10);
  EXPECT_DOUBLE_EQ(ten.Average(), 191.0);
  EXPECT_DOUBLE_EQ(ten.StrikeRate(), 100.0 * 10 / 110);
  EXPECT_DOUBLE_EQ(ten.SpareRate(), 100.0);
  EXPECT_DOUBLE_EQ(ten.SplitRate(), 0.0) << "no split was left, so none was missed";
  EXPECT_DOUBLE_EQ(ten.FirstBallAverage(), 1000.0 / 110);
  EXPECT_DOUBLE_EQ(ten.LeftShare(7), 100.0 / 110);
  EXPECT_DOUBLE_EQ(ten.LeftShare(10), 0.0);
  EXPECT_DOUBLE_EQ(ten.SinglePinRate(7), 100.0);

  // Reaches back past the ten spare games to forty 7-10 games: 400 + 110 first balls, and 400 +
  // 100 spare chances of which 100 were made.
  const HistoryCounts fifty = CountLatest(games, 50);
  EXPECT_EQ(fifty.games, 50);
  EXPECT_DOUBLE_EQ(fifty.Average(), (40 * 90 + 10 * 191) / 50.0);
  EXPECT_EQ(fifty.firstBalls, 400 + 110);
  EXPECT_DOUBLE_EQ(fifty.StrikeRate(), 100.0 * 10 / 510);
  EXPECT_DOUBLE_EQ(fifty.SpareRate(), 100.0 * 100 / 500);
  EXPECT_DOUBLE_EQ(fifty.SplitRate(), 0.0);
  EXPECT_EQ(fifty.splitChances, 400);
  EXPECT_DOUBLE_EQ(fifty.LeftShare(7), 500.0 / 510);
  EXPECT_DOUBLE_EQ(fifty.LeftShare(10), 400.0 / 510);
  for (int pin : {1, 2, 3, 4, 5, 6, 8, 9}) EXPECT_EQ(fifty.LeftShare(pin), 0.0) << "pin " << pin;
  // The arrays count from 0, so index 6 is pin 7, while LeftShare and SinglePinRate take the pin's
  // own number.
  EXPECT_EQ(fifty.singlePinChances[6], 100);
  EXPECT_EQ(fifty.singlePinChances[9], 0) << "the 10 stood alone only after the 7 was taken: not a spare chance";

  // Asking for more games than there are counts the 60 that exist.
  const HistoryCounts all = CountLatest(games, 1000);
  EXPECT_EQ(all.games, 60);
  EXPECT_EQ(all.bestScore, 191);
}

TEST(HistoryCounts, AConvertedSplitAndAMissedSinglePin) {
  // 1: 7-10 left, both taken. 2: the 10 alone, missed. Then eight strikes and an open tenth.
  std::vector<std::vector<PinMask>> frames = {{Pins({7, 10}), 0}, {Pins({10}), Pins({10})}};
  // Seven strikes fill frames 3 to 9, which makes the frame added below the tenth.
  for (int f = 0; f < 7; ++f) frames.push_back({kStrike});
  frames.push_back({Pins({1, 2}), Pins({2})});
  const HistoryCounts n = CountGame(GameOf(frames, 0));
  EXPECT_EQ(n.splitChances, 1);
  EXPECT_EQ(n.splitsConverted, 1);
  EXPECT_DOUBLE_EQ(n.SplitRate(), 100.0);
  EXPECT_EQ(n.singlePinChances[9], 1);
  EXPECT_EQ(n.singlePinsMade[9], 0);
  EXPECT_DOUBLE_EQ(n.SinglePinRate(10), 0.0);
  // Chances come in frames 1, 2 and 10, and the first alone was made. The tenth leaves two pins,
  // so it adds no single-pin chance, and with the head pin standing it is no split.
  EXPECT_EQ(n.spareChances, 3);
  EXPECT_EQ(n.spares, 1);
}
