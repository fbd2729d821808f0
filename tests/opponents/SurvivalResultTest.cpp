/*
 * Checks survival scoring without any page, through the returned tally and the prefs it leaves
 * behind. Finish marks a game as finished and then applies its scores; the order matters, because
 * Apply without a fresh mark counts nothing. A win adds to the totals and to a record of winning
 * scores that gives the average, while a loss returns the run's figures and clears them. Repeated
 * calls on one engine build up a run, since its prefs last between them.
 */
#include <gtest/gtest.h>

#include "engine/Prefs.h"
#include "game/common/SaveDataTags.h"
#include "game/opponents/SurvivalResult.h"
#include "support/TestEngine.h"

using namespace Pindrake;
using engine::ArrayPrefs::GetIntArray;

namespace {
SurvivalTally Finish(engine::Engine& e, int player, int opponent) {
  SurvivalResult::MarkGameFinished(e);
  return SurvivalResult::Apply(e, player, opponent);
}
int Get(engine::Engine& e, const char* key) { return e.prefs.GetInt(key); }
}  // namespace

TEST(SurvivalResult, ATieIsAWinThatMovesTheRunOn) {
  testing_support::TestEngine t;
  t->prefs.SetInt(SaveDataTags::survivialModeLevel, 2);
  const auto tally = Finish(*t, 180, 180);
  EXPECT_TRUE(tally.playerWon);
  EXPECT_EQ(tally.challengersDefeated, 1);
  EXPECT_EQ(tally.score, 180);
  EXPECT_EQ(tally.average, 180);
  EXPECT_EQ(Get(*t, SaveDataTags::survivialModeLevel), 3);
  EXPECT_EQ(GetIntArray(t->prefs, SaveDataTags::survivalAverageRecord), std::vector<int>{180});
}

TEST(SurvivalResult, ALossAfterThreeWinsShowsTheRunThenClearsIt) {
  testing_support::TestEngine t;
  engine::ArrayPrefs::SetStringArray(t->prefs, SaveDataTags::survivalOrdering, {"b", "a"});
  t->prefs.SetInt(SaveDataTags::survivalDifficulty, 2);
  // The three wins add up to 150 + 160 + 171 = 481, and 481 / 3 drops to 160. The losing 120 goes
  // into neither figure.
  for (int total : {150, 160, 171}) Finish(*t, total, 100);
  const auto tally = Finish(*t, 120, 121);
  EXPECT_FALSE(tally.playerWon);
  EXPECT_EQ(tally.challengersDefeated, 3);
  EXPECT_EQ(tally.score, 481);
  EXPECT_EQ(tally.average, 160);
  for (const char* key : {SaveDataTags::survivalChallengersDefeated, SaveDataTags::survivalScore,
                          SaveDataTags::survivialModeLevel, SaveDataTags::survivalDifficulty,
                          SaveDataTags::survivalAverage})
    EXPECT_EQ(Get(*t, key), 0) << key;
  EXPECT_FALSE(t->prefs.HasKey(SaveDataTags::survivalAverageRecord));
  // The order of opponents is not part of what a loss clears.
  EXPECT_EQ(engine::ArrayPrefs::GetStringArray(t->prefs, SaveDataTags::survivalOrdering),
            (std::vector<std::string>{"b", "a"}));
}

TEST(SurvivalResult, TheAverageCoversTheLastTwentyOneWinsWithTheRemainderDropped) {
  testing_support::TestEngine t;
  Finish(*t, 200, 0);
  // (200 + 201) / 2 is 200.5, shown as 200.
  EXPECT_EQ(Finish(*t, 201, 0).average, 200);
  // 20 more: 22 wins in all, the first (200) no longer counted.
  SurvivalTally tally;
  for (int i = 0; i < 20; ++i) tally = Finish(*t, 231, 0);
  const auto record = GetIntArray(t->prefs, SaveDataTags::survivalAverageRecord);
  ASSERT_EQ(record.size(), 21u);
  // The oldest win is at the front and is the one dropped.
  EXPECT_EQ(record.front(), 201);
  // 4821 / 21 is 229.57, so 229. The count and the score below still cover all 22 wins.
  EXPECT_EQ(tally.average, (201 + 20 * 231) / 21);
  EXPECT_EQ(tally.challengersDefeated, 22);
  EXPECT_EQ(tally.score, 200 + 201 + 20 * 231);
}

TEST(SurvivalResult, ReopeningTheResultAppliesNothingAgainAndShowsTheSameTally) {
  for (int opponent : {100, 250}) {  // a win, a loss
    testing_support::TestEngine t;
    t->prefs.SetInt(SaveDataTags::survivalChallengersDefeated, 2);
    t->prefs.SetInt(SaveDataTags::survivalScore, 300);
    t->prefs.SetInt(SaveDataTags::survivialModeLevel, 2);
    const auto first = Finish(*t, 200, opponent);
    // Read from the prefs after the first Apply, because they can differ from the tally: after the
    // loss the tally says 2 defeated and the prefs say 0.
    const int level = Get(*t, SaveDataTags::survivialModeLevel);
    const int defeated = Get(*t, SaveDataTags::survivalChallengersDefeated);
    for (int reopen = 0; reopen < 2; ++reopen) {
      const auto again = SurvivalResult::Apply(*t, 200, opponent);
      EXPECT_EQ(again.playerWon, first.playerWon);
      EXPECT_EQ(again.challengersDefeated, first.challengersDefeated);
      EXPECT_EQ(again.score, first.score);
    }
    EXPECT_EQ(Get(*t, SaveDataTags::survivialModeLevel), level) << opponent;
    EXPECT_EQ(Get(*t, SaveDataTags::survivalChallengersDefeated), defeated) << opponent;
  }
}
