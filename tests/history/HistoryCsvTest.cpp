// The history's CSV, read back by a CSV reader: a row per game with its date,
// mode and score, a field with commas, quotes or a line break kept whole; and
// the command line's export, which writes the same file and exits.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/Log.h"
#include "game/history/HistoryCsv.h"
#include "game/history/HistoryStore.h"
#include "history/HistoryFixture.h"
#include "support/TestEngine.h"

using namespace Pindrake;
using namespace history_test;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// RFC 4180: fields split by commas, rows by CRLF (or LF); a quoted field may
// hold commas, line breaks and doubled quotes. False when the text breaks the rules.
bool ReadCsv(const std::string& text, Rows& rows) {
  rows.assign(1, {});
  std::string field;
  bool quoted = false, wasQuoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"')
        field += c;
      else if (i + 1 < text.size() && text[i + 1] == '"')
        field += text[++i];
      else
        quoted = false;
      continue;
    }
    if (c == '"') {
      if (!field.empty() || wasQuoted) return false;  // a quote inside an unquoted field
      quoted = wasQuoted = true;
    } else if (c == ',' || c == '\n' || c == '\r') {
      if (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')) return false;
      if (c == '\r') ++i;
      rows.back().push_back(field);
      field.clear();
      wasQuoted = false;
      if (c != ',') rows.emplace_back();
    } else {
      if (wasQuoted) return false;  // text after a closing quote
      field += c;
    }
  }
  if (quoted) return false;
  if (!field.empty() || wasQuoted) rows.back().push_back(field);
  if (rows.back().empty()) rows.pop_back();
  return true;
}

GameHistory ThreeGames() {
  GameHistory history;
  KeptGame perfect = PerfectGame();
  perfect.date = "2027-01-01T10:00:00Z";
  perfect.seed = 4000000000u;
  history.Add(perfect);
  KeptGame survival = SevenTenMisses();
  survival.mode = KeptMode::Survival;
  survival.opponent = "Zed \"the Hook\", of Line\nTwo";
  survival.alley = 7;
  survival.ball = 12;
  history.Add(survival);
  KeptGame pass = SevenPinSpares();
  pass.mode = KeptMode::PassAndPlay;
  history.Add(pass);
  return history;
}

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {(std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(HistoryCsv, EveryGameRoundTripsThroughACsvReader) {
  const GameHistory history = ThreeGames();
  Rows rows;
  ASSERT_TRUE(ReadCsv(HistoryCsv(history), rows));
  ASSERT_EQ(rows.size(), 4u) << "a header and a row per game";
  const std::vector<std::string> header = {"date",    "mode",   "opponent",      "alley",  "ball", "score",
                                           "strikes", "spares", "firstBallPins", "frames", "seed"};
  EXPECT_EQ(rows[0], header);
  for (size_t r = 1; r < rows.size(); ++r) {
    const KeptGame& game = history.games()[r - 1];
    ASSERT_EQ(rows[r].size(), header.size()) << "row " << r;
    EXPECT_EQ(rows[r][0], game.date);
    KeptMode mode;
    ASSERT_TRUE(ModeFromName(rows[r][1], mode));
    EXPECT_EQ(mode, game.mode);
    EXPECT_EQ(rows[r][2], game.opponent);
    EXPECT_EQ(rows[r][3], std::to_string(game.alley));
    EXPECT_EQ(rows[r][4], std::to_string(game.ball));
    EXPECT_EQ(rows[r][5], std::to_string(game.score()));
    EXPECT_EQ(rows[r][10], std::to_string(game.seed));
  }
  EXPECT_EQ(rows[1][9], "X X X X X X X X X XXX");
  EXPECT_EQ(rows[1][6], "12");
  EXPECT_EQ(rows[2][9], "81 81 81 81 81 81 81 81 81 81");
  EXPECT_EQ(rows[2][7], "0");
  EXPECT_EQ(rows[3][7], "10");
  EXPECT_EQ(rows[3][8], "100");
}

TEST(HistoryCsv, TheCommandLineWritesTheSameCsvAndExits) {
  testing_support::TestEngine t;
  const GameHistory three = ThreeGames();
  for (const auto& game : three.games()) ASSERT_TRUE(HistoryStore::Of(*t).Keep(game));
  const auto folder = t->prefs.file().parent_path();
  const auto csv = t.prefsDir / "out.csv";
  // The test's own store lets go of the folder first, as a finished game would.
  t->prefs.Open(t.prefsDir / "elsewhere");
  const std::string command = std::string("'") + PINDRAKE_BINARY + "' --prefs '" + folder.string() +
                              "' --export-history '" + csv.string() + "' > '" + (t.prefsDir / "said.txt").string() +
                              "' 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << ReadAll(t.prefsDir / "said.txt");
  EXPECT_NE(ReadAll(t.prefsDir / "said.txt").find("wrote 3 games to"), std::string::npos);
  EXPECT_EQ(ReadAll(csv), HistoryCsv(ThreeGames()));
  Rows rows;
  ASSERT_TRUE(ReadCsv(ReadAll(csv), rows));
  EXPECT_EQ(rows.size(), 4u);

  const std::string unwritable = std::string("'") + PINDRAKE_BINARY + "' --prefs '" + folder.string() +
                                 "' --export-history /nonexistent/folder/out.csv 2>/dev/null";
  EXPECT_NE(std::system(unwritable.c_str()), 0) << "a file it cannot write is an error";
}
