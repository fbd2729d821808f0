// The history file: every game read back as written, a damaged line costing
// that game alone, and the thousand-and-first game folding the oldest away.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "game/history/GameHistory.h"
#include "game/history/HistoryStore.h"
#include "history/HistoryFixture.h"
#include "support/TestEngine.h"

using namespace Pindrake;
using namespace history_test;

namespace {

// Five games told apart by their seeds, with a pass-and-play and a survival one.
GameHistory FiveGames() {
  GameHistory history;
  for (int i = 0; i < 5; ++i) {
    // Odd games are seven-pin spares and even ones 7-10 misses, so neighbours differ in their
    // balls as well as in their seeds.
    KeptGame game = i % 2 ? SevenPinSpares() : SevenTenMisses();
    game.seed = 1000u + unsigned(i);
    game.alley = i;
    game.ball = 9 - i;
    // The line breaks inside this text must be escaped when written, or one game would spread over
    // several lines of the file.
    game.inputs = "0.5 tap 505 642\n3.0 swipe 270 80 318 80 0.3\n";
    // The damage test relies on this game: its line holds the mode name and the score of 300 that
    // are replaced there.
    if (i == 2) {
      game.mode = KeptMode::PassAndPlay;
      game.bowlers.push_back({"2", 300, PerfectGame().bowlers.front().balls});
    }
    if (i == 3) {
      game.mode = KeptMode::Survival;
      // The quotes in the name check that text is escaped on writing and restored on reading.
      game.opponent = "Zed \"the Hook\" Ortiz";
      game.bowlers.push_back({game.opponent, 90, SevenTenMisses().bowlers.front().balls});
    }
    history.Add(game);
  }
  return history;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // getline drops the line break and gives no empty line after a final one, so Join puts back text
  // that ended in a line break exactly.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& l : lines) text += l + "\n";
  return text;
}

}  // namespace

TEST(GameHistory, EveryGameReadsBackAsItWasWritten) {
  const GameHistory written = FiveGames();
  engine::Log log;
  // Starts at -1 so that the 0 checked below must have been written by FromText.
  int damaged = -1;
  const GameHistory read = GameHistory::FromText(written.ToText(), log, &damaged);
  EXPECT_EQ(damaged, 0);
  ASSERT_EQ(read.games().size(), 5u);
  for (size_t i = 0; i < 5; ++i) EXPECT_EQ(read.games()[i], written.games()[i]) << "game " << i;
  EXPECT_EQ(read.games()[3].bowlers[1].name, "Zed \"the Hook\" Ortiz");
  EXPECT_EQ(Lines(written.ToText()).size(), 6u) << "a line for the folded sum, one per game";
}

TEST(GameHistory, ADamagedLineCostsThatGameAloneAndIsLogged) {
  const GameHistory written = FiveGames();
  const auto lines = Lines(written.ToText());
  // Line 0 is the folded sum; line 3 holds the third game (index 2).
  const std::vector<std::pair<const char*, std::string>> damages = {
      {"cut short", lines[3].substr(0, lines[3].size() / 2)},
      {"bytes overwritten", std::string(lines[3].size(), '\0')},
      {"not an object", "[1, 2, 3]"},
      {"a ball out of range", std::string(R"({"date":"x","mode":"single","opponent":"","alley":0,"ball":0,"seed":0,)"
                                          R"("inputs":"","bowlers":[{"name":"1","score":9,"balls":[[11,1,9,0]]}]})")},
      {"an unknown mode",
       [&] {
         // The new word may differ in length, but the 11 must match the length of the word
         // replaced. The rest of the line stays valid, so the mode alone causes the refusal.
         std::string l = lines[3];
         l.replace(l.find("passAndPlay"), 11, "triathlon");
         return l;
       }()},
      {"a score beyond 300",
       [&] {
         // 301 is the smallest score past the perfect game. The search lands on the second bowler,
         // since the first one's 7-10 misses score 90.
         std::string l = lines[3];
         l.replace(l.find("\"score\":300"), 11, "\"score\":301");
         return l;
       }()},
  };
  for (const auto& [what, line] : damages) {
    auto damagedLines = lines;
    damagedLines[3] = line;
    engine::Log log;
    int damaged = 0;
    const GameHistory read = GameHistory::FromText(Join(damagedLines), log, &damaged);
    EXPECT_EQ(damaged, 1) << what;
    ASSERT_EQ(read.games().size(), 4u) << what;
    // i walks the written games and j the ones read back. With index 2 left out, read game 2 must
    // equal written game 3, which also proves that the order is kept.
    for (size_t i = 0, j = 0; i < 5; ++i) {
      if (i == 2) continue;
      EXPECT_EQ(read.games()[j++], written.games()[i]) << what << ": game " << i;
    }
    EXPECT_TRUE(log.Contains("history: line 4 is damaged")) << what;
  }
}

TEST(GameHistory, TheThousandAndFirstGameFoldsTheOldestIntoTheTotals) {
  GameHistory history;
  KeptGame first = PerfectGame();
  first.seed = 1;
  history.Add(first);
  // Seeds run from 2 to 1000 here, so with the first game the list is exactly full and nothing has
  // been folded yet.
  for (int i = 1; i < 1000; ++i) {
    KeptGame game = SevenTenMisses();
    game.seed = unsigned(i) + 1;
    history.Add(game);
  }
  ASSERT_EQ(history.games().size(), 1000u);
  EXPECT_EQ(history.folded().games, 0);
  // Taken while the perfect game is still in the list. Folding it must not change the sum, so the
  // total afterwards should be this plus the newest game.
  const HistoryCounts before = history.AllTime();

  KeptGame newest = SevenPinSpares();
  newest.seed = 1001;
  history.Add(newest);
  ASSERT_EQ(history.games().size(), 1000u);
  EXPECT_EQ(history.games().front().seed, 2u) << "the oldest went";
  EXPECT_EQ(history.games().back().seed, 1001u);
  EXPECT_EQ(history.folded(), CountGame(first));
  // The 300 now lives in the folded sum alone, as the games left in the list score 90 or 191.
  EXPECT_EQ(history.folded().bestScore, 300);
  HistoryCounts expected = before;
  expected += CountGame(newest);
  EXPECT_EQ(history.AllTime(), expected) << "nothing counted twice, nothing lost";
  EXPECT_EQ(history.AllTime().games, 1001);

  engine::Log log;
  const GameHistory read = GameHistory::FromText(history.ToText(), log);
  EXPECT_EQ(read.folded(), history.folded()) << "the folded sum is kept in the file";
  EXPECT_EQ(read.AllTime(), history.AllTime());
}

TEST(HistoryStore, KeepsGamesBesideThePreferencesAndReadsADamagedFileAgain) {
  testing_support::TestEngine t;
  const auto file = HistoryStore::FileOf(t->prefs);
  ASSERT_EQ(file.parent_path(), t->prefs.file().parent_path());
  const GameHistory five = FiveGames();
  for (const auto& game : five.games()) ASSERT_TRUE(HistoryStore::Of(*t).Keep(game));

  // Damage the fourth game's line on disk; a new run reads the other four.
  auto lines = Lines(five.ToText());
  lines[4] = "{\"date\":\"2027-01-0";
  // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
  // copy below.
  std::ofstream(file, std::ios::trunc) << Join(lines);
  // Must come before the copy, which does not create the folder it copies into. Moving the
  // preferences also makes the store read from the new place instead of using the games it already
  // holds.
  t->prefs.Open(t.prefsDir / "again");
  std::filesystem::copy_file(file, t.prefsDir / "again" / kHistoryFileName);
  const auto& read = HistoryStore::Of(*t).history();
  ASSERT_EQ(read.games().size(), 4u);
  // The damaged fourth game is gone, so the fifth moves up to index 3.
  EXPECT_EQ(read.games()[3], five.games()[4]);
  EXPECT_TRUE(t->log.Contains("damaged line"));
  bool keptAside = false;
  // The end of the name varies, so only its fixed start is compared.
  for (const auto& entry : std::filesystem::directory_iterator(t.prefsDir / "again"))
    keptAside |= entry.path().filename().string().starts_with("history.json.unreadable-");
  EXPECT_TRUE(keptAside) << "the damaged file is kept as it was before the next write drops the line";

  // A write cut short before its rename leaves the file as it was.
  HistoryStore::Of(*t).FailNextWriteBeforeRename();
  EXPECT_FALSE(HistoryStore::Of(*t).Keep(PerfectGame()));
  std::ifstream in(t.prefsDir / "again" / kHistoryFileName);
  // The extra brackets around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string onDisk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The damaged line is still there: neither reading the file nor the failed write has changed it.
  EXPECT_EQ(onDisk, Join(lines));
}
