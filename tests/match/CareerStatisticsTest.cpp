/*
 * Checks how a finished game is measured and what it leaves in the saved preferences. Balls bowled
 * through a scoring scene fill the score model, which `MeasureGame` reads for strikes, spares and
 * runs. `UpdateStatistics` then brings the career records and the score queue up to date, while
 * `UpdateMultiplayerStatistics` stores each bowler's results and adds to the running totals. The
 * tests bowl first, set any earlier preference values next, and call the updates last, so the
 * updates start from exactly those values.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/Log.h"
#include "engine/Prefs.h"
#include "game/common/PreferenceKeys.h"
#include "game/match/GameMeasures.h"
#include "game/match/SaveStatistics.h"
#include "match/ScoringScene.h"

using namespace Pindrake;
using engine::ArrayPrefs::GetIntArray;
using engine::ArrayPrefs::SetIntArray;
using match_testing::ScoringScene;
using match_testing::Join;
using match_testing::Repeat;
using Keys = PreferenceKeys;
using Results = PlayerResultKeys;

namespace {

// Both ends are included, so `Range(100, 120)` holds 21 values; a start above the end gives an
// empty list.
std::vector<int> Range(int from, int to) {
  std::vector<int> out;
  for (int v = from; v <= to; ++v) out.push_back(v);
  return out;
}

// 9 pins in frames 1 to 9, then 7, 3, 4: a score of 95 with one spare.
const std::vector<int> kNinetyFive = Join({Repeat({9, 0}, 9), {7, 3, 4}});
// Ten frames of one strike each, plus the two extra balls a strike in the tenth frame earns.
const std::vector<int> kPerfect = Repeat({10}, 12);

// A game scene's scoring objects with the statistics beside the controller.
struct StatisticsScene : ScoringScene {
  // The base class builds the controller first, so the statistics can be attached to it here. One
  // frame then runs before a test uses them.
  explicit StatisticsScene(int players = 1) : ScoringScene(players) {
    stats = controller->AddComponent<SaveStatistics>();
    t.Frames(1);
  }
  engine::Prefs& prefs() { return t->prefs; }
  SaveStatistics* stats = nullptr;
};

// The two-bowler test compares these keys before and after its update. The running totals are left
// out because that test expects them to grow. A new career record belongs in this list, or a
// multiplayer game could change it unnoticed.
const char* const kCareerKeys[] = {Keys::bestScore, Keys::averageScore, Keys::scoreQueue, Keys::numberOfGamesPlayed,
                                   Keys::mostStrikes, Keys::mostSpares, Keys::mostStrikesInRow, Keys::mostSparesInRow,
                                   Keys::framesBowled, Keys::numberOfGutters, Keys::mostGutters};

}  // namespace

TEST(CareerStatistics, MeasuresOfAGame) {
  struct Case {
    const char* name;
    std::vector<int> balls;
    GameMeasures expected;
  };
  // The expected values are strikes, spares, longest strike run, longest spare run, turkeys and
  // perfect game. A run yields one turkey per three strikes, leftovers dropped: 12 give 4, 11 give
  // 3, and runs of 5 and 4 give 1 + 1. In that last game the closing 3 and 4 are the extra balls
  // after a tenth-frame strike. A ten on the last ball after a strike and a gutter counts as a
  // strike, not a spare.
  const Case cases[] = {
      {"perfect game", kPerfect, {12, 0, 12, 0, 4, true}},
      {"eleven strikes then nine", Join({Repeat({10}, 11), {9}}), {11, 0, 11, 0, 3, false}},
      {"strikes in frames 1, 2, 4, 6, 7", Join({{10, 10, 3, 4, 10, 3, 4, 10, 10}, Repeat({3, 4}, 3)}),
       {5, 0, 2, 0, 0, false}},
      // Turkeys count within each run of strikes: runs of 5 and 4, not 9 strikes in all.
      {"runs of five and four strikes", Join({Repeat({10}, 5), {3, 4}, Repeat({10}, 4), {3, 4}}),
       {9, 0, 5, 0, 2, false}},
      {"all spares", Repeat({5}, 21), {0, 10, 0, 10, 0, false}},
      {"strikes into a tenth-frame spare and a strike", Join({Repeat({10}, 9), {7, 3, 10}}), {10, 1, 9, 1, 3, false}},
      {"tenth-frame strike, gutter, ten", Join({Repeat({0}, 18), {10, 0, 10}}), {2, 0, 1, 0, 0, false}},
      {"ninety-five", kNinetyFive, {0, 1, 0, 1, 0, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScoringScene scene;
    scene.BowlAll(c.balls);
    // A ball list that is too short would leave the game unfinished and the measures meaningless,
    // so the test stops here.
    ASSERT_TRUE(scene.Score().TenthFrameComplete());
    const GameMeasures m = MeasureGame(scene.Score());
    EXPECT_EQ(m.strikes, c.expected.strikes);
    EXPECT_EQ(m.spares, c.expected.spares);
    EXPECT_EQ(m.longestStrikeRun, c.expected.longestStrikeRun);
    EXPECT_EQ(m.longestSpareRun, c.expected.longestSpareRun);
    EXPECT_EQ(m.turkeys, c.expected.turkeys);
    EXPECT_EQ(m.perfectGame, c.expected.perfectGame);
  }
}

TEST(CareerStatistics, FirstGameEverSetsEveryKeyAndReachesTheFile) {
  StatisticsScene scene;
  scene.BowlAll(kNinetyFive);
  // The gutter counts are set by hand after the bowling, so both updates see exactly 2. The count
  // must end up in the record and in the bowler's result, and both counters must be back at 0.
  scene.prefs().SetInt(Keys::numberOfGutters, 2);
  scene.prefs().SetInt(Keys::gameGutters, 2);
  scene.stats->UpdateStatistics();
  scene.stats->UpdateMultiplayerStatistics();

  struct Expect { std::string key; int value; };
  const std::vector<Expect> expected = {
      {Keys::bestScore, 95}, {Keys::numberOfGamesPlayed, 1}, {Keys::averageScore, 95}, {Keys::framesBowled, 10},
      {Keys::mostStrikes, 0}, {Keys::mostSpares, 1}, {Keys::mostStrikesInRow, 0}, {Keys::mostSparesInRow, 1},
      {Keys::mostGutters, 2}, {Keys::numberOfGutters, 0}, {Keys::gameGutters, 0},
      {Keys::totalPointsScored, 95}, {Keys::totalStrikesMade, 0}, {Keys::totalTurkiesMade, 0},
      {Keys::totalPerfectsMade, 0},
      {"Player0FramesBowled", 10}, {"Player0TotalScore", 95}, {"Player0AverageScore", 95},
      {"Player0TotalStrikes", 0}, {"Player0TotalSpares", 1}, {"Player0TotalGutters", 2},
      {"Player0ConsecutiveStrikes", 0}, {"Player0ConsecutiveSpares", 1},
  };
  // A second store opened on the same directory sees just what has reached the file. The test
  // never saves by itself, so the updates have to.
  engine::Log log;
  engine::Prefs onDisk(log);
  onDisk.Open(scene.t.prefsDir);
  for (const engine::Prefs* store : {&scene.prefs(), &onDisk}) {
    SCOPED_TRACE(store == &onDisk ? "reopened file" : "live store");
    for (const Expect& e : expected) {
      // A record of 0 need not be written; any other must be.
      EXPECT_TRUE(e.value == 0 || store->HasKey(e.key)) << e.key;
      // A missing key must read as 0 for the zero records to pass here.
      EXPECT_EQ(store->GetInt(e.key), e.value) << e.key;
    }
    EXPECT_EQ(GetIntArray(*store, Keys::scoreQueue), std::vector<int>{95});
  }
  // A single-player game must not create results for a second bowler.
  EXPECT_FALSE(scene.prefs().HasKey("Player1TotalScore"));
}

TEST(CareerStatistics, TheQueueKeepsTheLatestTwentyOneScores) {
  struct Case {
    const char* name;
    std::vector<int> before;
    std::vector<int> after;
    int average;
  };
  // The average covers the scores left in the queue, with integer division: 100 and 95 give 195 /
  // 2 = 97. Adding 95 to 21 scores drops the 100, leaving 2210 + 95 = 2305, an average of 109.
  // From 25 old scores the latest 20 stay, which sum to 310; with 95 that is 405, an average of
  // 19.
  const Case cases[] = {
      {"empty", {}, {95}, 95},
      {"average rounds down", {100}, {100, 95}, 97},
      {"twenty-second game drops the oldest", Range(100, 120), Join({Range(101, 120), {95}}), 2305 / 21},
      {"an overlong queue is cut to the latest", Range(1, 25), Join({Range(6, 25), {95}}), 405 / 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StatisticsScene scene;
    scene.BowlAll(kNinetyFive);
    SetIntArray(scene.prefs(), Keys::scoreQueue, c.before);
    scene.stats->UpdateStatistics();
    EXPECT_EQ(GetIntArray(scene.prefs(), Keys::scoreQueue), c.after);
    EXPECT_EQ(scene.prefs().GetInt(Keys::averageScore), c.average);
  }
}

TEST(CareerStatistics, RecordsOnlyRiseAndGuttersKeepCounting) {
  StatisticsScene scene;
  scene.BowlAll(kNinetyFive);
  auto& p = scene.prefs();
  // Each record is above what this game reaches (95 points, no strikes, one spare), so none may
  // change. The gutter count of 3 is below the record of 9, so it must stay as it is instead of
  // being cleared.
  const std::pair<const char*, int> records[] = {{Keys::bestScore, 200}, {Keys::mostStrikes, 5},
                                                 {Keys::mostSpares, 6},  {Keys::mostStrikesInRow, 4},
                                                 {Keys::mostSparesInRow, 3}, {Keys::mostGutters, 9},
                                                 {Keys::numberOfGutters, 3}};
  for (auto [key, value] : records) p.SetInt(key, value);
  p.SetInt(Keys::numberOfGamesPlayed, 7);
  p.SetInt(Keys::framesBowled, 70);
  scene.stats->UpdateStatistics();
  for (auto [key, value] : records) EXPECT_EQ(p.GetInt(key), value) << key;
  EXPECT_EQ(p.GetInt(Keys::numberOfGamesPlayed), 8);
  // A game adds its ten frames to the earlier 70.
  EXPECT_EQ(p.GetInt(Keys::framesBowled), 80);
}

TEST(CareerStatistics, PerfectGame) {
  StatisticsScene scene;
  scene.BowlAll(kPerfect);
  auto& p = scene.prefs();
  // The totals start above zero so that adding can be told from overwriting: 1000 points become
  // 1300, and one turkey becomes five.
  p.SetInt(Keys::totalPerfectsMade, 2);
  p.SetInt(Keys::totalTurkiesMade, 1);
  p.SetInt(Keys::totalStrikesMade, 10);
  p.SetInt(Keys::totalPointsScored, 1000);
  scene.stats->UpdateStatistics();
  scene.stats->UpdateMultiplayerStatistics();
  EXPECT_EQ(p.GetInt(Keys::bestScore), 300);
  EXPECT_EQ(p.GetInt(Keys::mostStrikes), 12);
  EXPECT_EQ(p.GetInt(Keys::mostStrikesInRow), 12);
  EXPECT_EQ(p.GetInt(Keys::totalPerfectsMade), 3);
  EXPECT_EQ(p.GetInt(Keys::totalTurkiesMade), 1 + 4);
  EXPECT_EQ(p.GetInt(Keys::totalStrikesMade), 10 + 12);
  EXPECT_EQ(p.GetInt(Keys::totalPointsScored), 1300);
  EXPECT_EQ(p.GetInt("Player0TotalStrikes"), 12);
  EXPECT_EQ(p.GetInt("Player0ConsecutiveStrikes"), 12);
}

TEST(CareerStatistics, ATwoBowlerGameRecordsResultsButNoCareerRecord) {
  StatisticsScene scene(2);
  // The bowlers take turns frame by frame, the second argument being the player index. Player 0
  // repeats the game of 95 and player 1 bowls a perfect one.
  for (int frame = 1; frame <= 9; ++frame) {
    scene.BowlAll({9, 0}, 0);
    scene.Bowl(10, 1);
  }
  scene.BowlAll({7, 3, 4}, 0);
  scene.BowlAll({10, 10, 10}, 1);
  auto& p = scene.prefs();
  // Values above zero make a wrong write show up. A score of 300 would beat the best score of 50
  // if this game counted towards the career.
  p.SetInt(Keys::bestScore, 50);
  SetIntArray(p, Keys::scoreQueue, {50});
  p.SetInt(Keys::averageScore, 50);
  p.SetInt(Keys::framesBowled, 30);
  p.SetInt(Keys::numberOfGamesPlayed, 3);
  p.SetInt(Keys::numberOfGutters, 4);
  p.SetInt(Keys::gameGutters, 4);
  std::vector<std::pair<std::string, std::string>> career;
  // Each value is read both as text and as a number, so one comparison works whichever way a key
  // is stored.
  for (const char* key : kCareerKeys) career.emplace_back(key, p.GetString(key) + "/" + std::to_string(p.GetInt(key)));

  scene.stats->UpdateMultiplayerStatistics();

  for (auto& [key, before] : career)
    EXPECT_EQ(p.GetString(key) + "/" + std::to_string(p.GetInt(key)), before) << key;
  // The totals add up both bowlers: 95 + 300 points, and 0 + 12 strikes.
  EXPECT_EQ(p.GetInt(Keys::totalPointsScored), 95 + 300);
  EXPECT_EQ(p.GetInt(Keys::totalStrikesMade), 12);
  EXPECT_EQ(p.GetInt(Keys::totalPerfectsMade), 1);
  struct Expect { int player; const char* suffix; int value; };
  // Player 1's frames and average are the career values set above, 30 and 50, not the 10 frames
  // and 300 points of this game. The four gutters go to player 0 alone.
  for (const Expect& e : {Expect{0, Results::totalScore, 95}, {1, Results::totalScore, 300},
                          {0, Results::totalSpares, 1}, {1, Results::totalStrikes, 12},
                          {0, Results::totalGutters, 4}, {1, Results::totalGutters, 0},
                          {1, Results::framesBowled, 30}, {1, Results::averageScore, 50},
                          {1, Results::consecutiveStrikes, 12}, {0, Results::consecutiveSpares, 1}})
    EXPECT_EQ(p.GetInt(Results::For(e.player, e.suffix)), e.value) << Results::For(e.player, e.suffix);

  engine::Log log;
  engine::Prefs onDisk(log);
  onDisk.Open(scene.t.prefsDir);
  EXPECT_EQ(onDisk.GetInt("Player1TotalScore"), 300) << "results are saved without waiting for a scene load";
  EXPECT_EQ(onDisk.GetInt(Keys::totalPointsScored), 395);
}

// The object here has no scoring beside it. Each of the two updates must report an error and leave
// the preferences untouched.
TEST(CareerStatistics, WithoutAScoreModelNothingIsRecorded) {
  testing_support::TestEngine t;
  auto* stats = t->CreateObject("GameController")->AddComponent<SaveStatistics>();
  t.Frames(1);
  stats->UpdateStatistics();
  stats->UpdateMultiplayerStatistics();
  EXPECT_FALSE(t->prefs.HasKey(Keys::numberOfGamesPlayed));
  EXPECT_FALSE(t->prefs.HasKey(Keys::framesBowled));
  EXPECT_EQ(t->log.CountOfType(engine::LogType::Error), 2u);
}

TEST(CareerStatistics, CountersAtTheirLimitStayThereInsteadOfGoingBackwards) {
  StatisticsScene scene;
  scene.BowlAll(kPerfect);
  auto& p = scene.prefs();
  constexpr int kMost = std::numeric_limits<int>::max();
  const char* const counters[] = {Keys::numberOfGamesPlayed, Keys::framesBowled, Keys::totalPointsScored,
                                  Keys::totalStrikesMade, Keys::totalPerfectsMade, Keys::totalTurkiesMade};
  // One below the maximum leaves room for a single step. The game count and the perfect games land
  // exactly on the limit, while 10 frames, 300 points, 12 strikes and 4 turkeys would run past it
  // and must stop there.
  for (const char* key : counters) p.SetInt(key, kMost - 1);
  scene.stats->UpdateStatistics();
  scene.stats->UpdateMultiplayerStatistics();
  for (const char* key : counters) EXPECT_EQ(p.GetInt(key), kMost) << key;
}
