// A game bowled by swipes and taps is recorded as it is played; its record,
// written out and read back, plays the same game again ball for ball, keeps
// the watcher's hands off it, and names the first ball that no longer matches.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Stage.h"
#include "game/common/PreferenceKeys.h"
#include "game/history/HistoryPage.h"
#include "game/history/HistoryRow.h"
#include "game/history/HistoryStore.h"
#include "game/history/KeptGameCard.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageNotice.h"
#include "game/menus/StatisticsPage.h"
#include "game/menus/ZorPage.h"
#include "game/replay/GameRecord.h"
#include "game/replay/GameRecorder.h"
#include "game/replay/SaveReplayButton.h"
#include "game/replay/WatchButton.h"
#include "game/scenes/GameScenes.h"
#include "menus/MenuTestScenes.h"
#include "support/TestEngine.h"

namespace {

using Pindrake::GameRecord;
using Pindrake::GameRecorder;
using testing_support::kFrame;
using testing_support::TestEngine;

// The "Ball N: ..." lines the match logs, one a ball.
class BallLog {
 public:
  explicit BallLog(engine::Log& log) : _log(log) {
    _handle = log.AddListener([this](const engine::LogEntry& e) {
      if (e.text.rfind("Ball ", 0) == 0) lines.push_back(e.text);
    });
  }
  ~BallLog() { _log.RemoveListener(_handle); }
  std::vector<std::string> lines;

 private:
  engine::Log& _log;
  int _handle = 0;
};

struct Played {
  GameRecord record;
  std::vector<std::string> balls;
  Pindrake::KeptGame keptGame;  // the game as the history keeps it
  std::string kept;             // the game's input record as the history keeps it
  uint32_t keptSeed = 0;
  bool earnedGoals = false;  // the game bowled earned a goal
  std::string saved;         // the file Save Replay wrote, if asked to press it
  std::string savedNotice;   // what the page said about it
};

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Presses "Save Replay" on the result page with a finger; returns what it wrote.
void PressSaveReplay(TestEngine& t, Played& played) {
  t.Frames(60);  // the page slides in
  auto* root = Pindrake::MenuMain::instance(*t);
  ASSERT_NE(root, nullptr);
  auto* page = root->currentPage();
  ASSERT_NE(page, nullptr);
  engine::ui::Button* button = nullptr;
  for (const auto& child : page->children())
    if (child->name == Pindrake::SaveReplayButton::kName) button = dynamic_cast<engine::ui::Button*>(child.get());
  ASSERT_NE(button, nullptr);
  auto& stage = root->stage();
  const glm::vec2 point = button->LocalToStage(button->contentCentre());
  const glm::vec2 pixels = (point / glm::vec2(stage.widthPoints(), stage.heightPoints()) + 0.5f) *
                           glm::vec2(t->screen.width, t->screen.height);
  // Another finger than the script's, whose last swipe the game's end cut short.
  constexpr int kFinger = 5;
  t->input.Push({engine::InputEvent::Type::TouchDown, kFinger, pixels});
  t.Frames(2);
  t->input.Push({engine::InputEvent::Type::TouchUp, kFinger, pixels});
  t.Frames(2);
  for (const auto& entry : std::filesystem::directory_iterator(t.prefsDir))
    if (entry.path().filename().string().rfind("replay-", 0) == 0) played.saved = ReadAll(entry.path());
  for (const auto& child : page->children())
    if (auto* notice = dynamic_cast<Pindrake::PageNotice*>(child.get()))
      played.savedNotice = notice->text()->text() + " " + (notice->detail() ? notice->detail()->text() : std::string());
}

// Single games from the swipes and taps of the example script, the first begun
// after a while in another scene (an odd frame, random values already drawn)
// as a game started from the menus is, the others played again after it.
// Returns the last.
Played Bowl(unsigned seed, int games = 1, bool saveReplay = false) {
  TestEngine t;
  Pindrake::RegisterGameScenes(*t);
  t->prefs.SetInt("numberOfPlayers", 1);
  t->random.Seed(seed);
  t.Frames(37 + static_cast<int>(seed));
  for (unsigned i = 0; i < seed; ++i) t->random.Value();
  Played played;
  for (int game = 0; game < games; ++game) {
    BallLog log(t->log);
    t->LoadScene("main");
    t.Frames(1);
    engine::ScriptedInput script;
    std::string error;
    EXPECT_TRUE(script.LoadFile(std::string(PINDRAKE_EXAMPLES_DIR) + "/single-game.txt", error)) << error;
    const double start = t->clock().unscaledTime;
    const bool over = t.RunUntil(
        [&] {
          script.Pump(t->input, static_cast<float>(t->clock().unscaledTime - start) + kFrame);
          return t->activeScene() == "GameOver";
        },
        *script.quitTime());
    EXPECT_TRUE(over) << "seed " << seed << ", game " << game + 1;
    t.Frames(30);  // the result page, before play again
    const auto& record = GameRecorder::Of(*t).lastGame();
    EXPECT_TRUE(record.has_value());
    played = Played{};
    played.record = record.value_or(GameRecord{});
    played.balls = log.lines;
    const auto& games = Pindrake::HistoryStore::Of(*t).history().games();
    EXPECT_EQ(games.size(), static_cast<size_t>(game + 1));
    if (!games.empty()) {
      played.keptGame = games.back();
      played.kept = games.back().inputs;
      played.keptSeed = games.back().seed;
    }
    played.earnedGoals = t->prefs.HasKey(Pindrake::PreferenceKeys::goalsEarned);
  }
  if (saveReplay) PressSaveReplay(t, played);
  return played;
}

struct Watched {
  std::vector<std::string> balls;
  std::optional<GameRecorder::Mismatch> mismatch;
  bool toTheEnd = false;
};

// Plays a record's text in a fresh engine, as --replay does; `during` runs every frame.
template <class During>
Watched Watch(const std::string& text, During during) {
  TestEngine t;
  Pindrake::RegisterGameScenes(*t);
  std::string error;
  auto record = Pindrake::ParseRecord(text, error);
  EXPECT_TRUE(record.has_value()) << error;
  if (!record) return {};
  auto& recorder = GameRecorder::Of(*t);
  recorder.Watch(*record, GameRecorder::Ending::QuitAtEnd);
  BallLog log(t->log);
  EXPECT_TRUE(t->LoadSceneImmediately("main"));
  t.RunUntil(
      [&] {
        during(t);
        return t->quitRequested();
      },
      300.0f);
  return {log.lines, recorder.mismatch(), recorder.watchedToTheEnd()};
}
Watched Watch(const std::string& text) {
  return Watch(text, [](TestEngine&) {});
}

const Played& PlayedWithSeed(unsigned seed) {
  static std::map<unsigned, Played> played;
  auto it = played.find(seed);
  if (it == played.end()) it = played.emplace(seed, Bowl(seed, 1, seed == 1)).first;
  return it->second;
}

struct BinaryRun {
  int status = -1;  // the exit status, or -1 when it did not exit (a crash)
  std::string said;
};

// The game itself, headless, on a replay file.
BinaryRun Replay(const std::filesystem::path& dir, const std::string& file, const std::string& more = {}) {
  const auto err = dir / "err.txt";
  const std::string command = std::string("SDL_AUDIODRIVER=dummy '") + PINDRAKE_BINARY + "' --headless --replay '" +
                              file + "' " + more + " 2>'" + err.string() + "' >/dev/null";
  const int raw = std::system(command.c_str());
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadAll(err)};
}

void WriteFile(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace

TEST(Replay, AKeptGamePlaysAgainBallForBall) {
  std::vector<std::vector<std::string>> games;
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    // The third is a second game in a row, its scenes and pins built once before.
    const Played played = seed == 3 ? Bowl(seed, 2) : PlayedWithSeed(seed);
    ASSERT_GE(played.balls.size(), 12u);
    EXPECT_EQ(played.record.balls.size(), played.balls.size());
    // The history keeps the record with the game: touches only, in the
    // script format, a few KB for a game.
    const std::string& text = played.kept;
    EXPECT_EQ(text, Pindrake::RecordText(played.record));
    EXPECT_EQ(played.keptSeed, played.record.seed);
    EXPECT_LT(text.size(), 24u * 1024u);
    EXPECT_NE(text.find(" down "), std::string::npos);
    EXPECT_NE(text.find(" move "), std::string::npos);
    const Watched watched = Watch(text);
    EXPECT_FALSE(watched.mismatch.has_value()) << "at ball " << (watched.mismatch ? watched.mismatch->ball : 0);
    EXPECT_TRUE(watched.toTheEnd);
    EXPECT_EQ(watched.balls, played.balls);
    games.push_back(played.balls);
  }
  // The seeds bowled different games, so matching means something.
  EXPECT_TRUE(games[0] != games[1] || games[1] != games[2]);
}

TEST(Replay, TheFirstBallThatNoLongerMatchesIsNamed) {
  const Played& played = PlayedWithSeed(1);
  const int last = static_cast<int>(played.record.balls.size());
  struct Case {
    const char* what;
    int altered;    // 1-based ball whose pins are changed, or 0
    bool dropLast;  // the record ends a ball early
    int expected;   // the ball named
  };
  for (const Case& c : {Case{"ball 5 altered", 5, false, 5}, Case{"balls 3 and 8 altered", 3, false, 3},
                        Case{"last ball altered", last, false, last}, Case{"record a ball short", 0, true, last}}) {
    SCOPED_TRACE(c.what);
    GameRecord record = played.record;
    if (c.altered > 0) {
      auto& pins = record.balls[static_cast<size_t>(c.altered - 1)].standing;
      if (pins.empty())
        pins = {10};
      else
        pins.erase(pins.begin());
      if (c.altered == 3) record.balls[7].standing = {1, 2, 3};
    }
    if (c.dropLast) record.balls.pop_back();
    const Watched watched = Watch(Pindrake::RecordText(record));
    ASSERT_TRUE(watched.mismatch.has_value());
    EXPECT_EQ(watched.mismatch->ball, c.expected);
    EXPECT_EQ(watched.mismatch->beyondRecord, c.dropLast);
    // It stopped there: no ball after it was shown as if it were the game.
    EXPECT_EQ(watched.balls.size(), static_cast<size_t>(c.expected));
    EXPECT_FALSE(watched.toTheEnd);
  }
}

TEST(Replay, ATapWhileWatchingSkipsToTheNextBallAndNeverReachesTheGame) {
  const Played& played = PlayedWithSeed(2);
  bool tapped = false, skippedThere = false;
  int unseenAfterTheBall = -1;
  const Watched watched = Watch(Pindrake::RecordText(played.record), [&](TestEngine& t) {
    auto& recorder = GameRecorder::Of(*t);
    // After the second ball, where the player's lane is ready: a tap on the
    // lane would turn the aim on if it got through; a swipe would throw.
    if (!tapped && recorder.ballsSeen() == 2) {
      tapped = true;
      t->input.Push({engine::InputEvent::Type::TouchDown, 0, {270.0f, 300.0f}});
      t->input.Push({engine::InputEvent::Type::TouchUp, 0, {270.0f, 300.0f}});
    } else if (tapped && !skippedThere && recorder.ballsSeen() == 2) {
      skippedThere = recorder.skipping() && t->time.unseenFrames > 0;
    } else if (tapped && unseenAfterTheBall < 0 && recorder.ballsSeen() == 3) {
      unseenAfterTheBall = t->time.unseenFrames + (recorder.skipping() ? 1000 : 0);
    }
  });
  EXPECT_TRUE(skippedThere);
  EXPECT_EQ(unseenAfterTheBall, 0) << "the skip ends with the next ball";
  EXPECT_FALSE(watched.mismatch.has_value());
  EXPECT_TRUE(watched.toTheEnd);
  EXPECT_EQ(watched.balls, played.balls);
}

TEST(Replay, SaveReplayWritesAFileTheGamePlaysBackOrCatchesAtTheAlteredBall) {
  const Played& played = PlayedWithSeed(1);
  ASSERT_FALSE(played.saved.empty()) << "no replay-*.txt beside the preferences; " << played.savedNotice;
  EXPECT_NE(played.savedNotice.find("replay-"), std::string::npos) << played.savedNotice;
  std::string error;
  const auto read = Pindrake::ParseRecord(played.saved, error);
  ASSERT_TRUE(read.has_value()) << error;
  EXPECT_EQ(read->balls, played.record.balls);
  EXPECT_EQ(read->version, Pindrake::GameVersion());

  const auto dir = testing_support::MakeTempDir("replay-file");
  WriteFile(dir / "game.txt", played.saved);
  const BinaryRun whole = Replay(dir, (dir / "game.txt").string());
  EXPECT_EQ(whole.status, 0) << whole.said;

  // One ball's expected pins altered, as a later version's physics would leave them.
  GameRecord altered = *read;
  auto& pins = altered.balls[4].standing;
  if (pins.empty())
    pins = {7};
  else
    pins.pop_back();
  WriteFile(dir / "altered.txt", Pindrake::RecordText(altered));
  const BinaryRun caught = Replay(dir, (dir / "altered.txt").string());
  EXPECT_EQ(caught.status, 3) << caught.said;
  EXPECT_NE(caught.said.find("no longer matches its record at ball 5:"), std::string::npos) << caught.said;
  EXPECT_NE(caught.said.find("the pins first differ at ball 5"), std::string::npos) << caught.said;
  std::filesystem::remove_all(dir);
}

TEST(Replay, ABadReplayFileIsOneClearLineAndExitStatusTwo) {
  const Played& played = PlayedWithSeed(1);
  const auto dir = testing_support::MakeTempDir("replay-bad");
  const std::string good = Pindrake::RecordText(played.record);
  auto without = [&](const std::string& prefix) {
    std::string text = good;
    const auto at = text.find("\n" + prefix);
    text.erase(at + 1, text.find('\n', at + 1) - at);
    return text;
  };
  struct Case {
    const char* name;
    std::string text;  // empty: not written
    const char* said;
  };
  const std::vector<Case> cases = {
      {"missing.txt", "", "cannot be read"},
      {"folder", "", "is a folder"},
      {"garbage.txt", "\x89PNG\r\n\x1a\n\x00\x00 not a record", "not a game record"},
      {"empty.txt", " ", "not a game record"},
      {"no-clock.txt", without("# clock"), "no seed or no clock"},
      {"bad-setup.txt", without("# setup") + "# setup {\"AlleyInUse\": [1, 2]}\n", "\"setup\""},
      {"cut-short.txt", good.substr(0, good.size() - 9), "line "},
      {"later-format.txt", "# pindrake-record 99\n" + good.substr(good.find('\n') + 1), "record format 99"},
      {"oversized.txt", good + std::string(2u << 20, '#'), "larger than"},
  };
  std::filesystem::create_directories(dir / "folder");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!c.text.empty()) WriteFile(dir / c.name, c.text);
    const BinaryRun run = Replay(dir, (dir / c.name).string());
    EXPECT_EQ(run.status, 2) << run.said;
    EXPECT_NE(run.said.find(c.name), std::string::npos) << run.said;
    EXPECT_NE(run.said.find(c.said), std::string::npos) << run.said;
    EXPECT_EQ(std::count(run.said.begin(), run.said.end(), '\n'), 1) << run.said;
  }
  // Bowled at one size, it plays at that size only.
  WriteFile(dir / "game.txt", good);
  const BinaryRun wrongSize = Replay(dir, (dir / "game.txt").string(), "--size 1280x720");
  EXPECT_EQ(wrongSize.status, 2) << wrongSize.said;
  EXPECT_NE(wrongSize.said.find("plays at that size only"), std::string::npos) << wrongSize.said;
  std::filesystem::remove_all(dir);
}

TEST(Replay, WatchingAKeptGameLeavesThePlayersSetUpStatisticsAndHistoryAsTheyWere) {
  const Played& played = PlayedWithSeed(3);
  TestEngine t;
  Pindrake::RegisterGameScenes(*t);
  auto& prefs = t->prefs;
  // The player's own: a pass-and-play set-up on another alley, a career.
  prefs.SetInt("numberOfPlayers", 3);
  prefs.SetInt("AlleyInUse", 4);
  prefs.SetInt("Number Of Games Played", 12);
  prefs.SetInt("Best Score", 201);
  std::string error;
  auto record = Pindrake::ParseRecord(played.kept, error);
  ASSERT_TRUE(record.has_value()) << error;
  auto& recorder = GameRecorder::Of(*t);
  recorder.Watch(*record, GameRecorder::Ending::MenuOnLeave);
  ASSERT_TRUE(t->LoadSceneImmediately("main"));
  EXPECT_EQ(prefs.GetInt("numberOfPlayers"), 1) << "the watched game's own set-up";
  bool resultShown = false;
  ASSERT_TRUE(t.RunUntil(
      [&] {
        resultShown = resultShown || t->activeScene() != "main";
        return recorder.watchedToTheEnd();
      },
      300.0f));
  t.Frames(180);  // past the time a result page would have opened
  EXPECT_FALSE(resultShown || t->activeScene() != "main") << "a watched game has no result page";
  // A tap leaves it for the menus.
  t->input.Push({engine::InputEvent::Type::TouchDown, 5, {270.0f, 480.0f}});
  t->input.Push({engine::InputEvent::Type::TouchUp, 5, {270.0f, 480.0f}});
  ASSERT_TRUE(t.RunUntil([&] { return t->activeScene() == "MainMenu"; }, 2.0f));
  EXPECT_FALSE(recorder.watching());
  EXPECT_EQ(prefs.GetInt("numberOfPlayers"), 3);
  EXPECT_EQ(prefs.GetInt("AlleyInUse"), 4);
  EXPECT_EQ(prefs.GetInt("Number Of Games Played"), 12);
  EXPECT_EQ(prefs.GetInt("Best Score"), 201);
  EXPECT_TRUE(Pindrake::HistoryStore::Of(*t).history().games().empty());
  // The game earned a goal when it was bowled; watched, it earns none.
  EXPECT_TRUE(played.earnedGoals);
  EXPECT_FALSE(prefs.HasKey(Pindrake::PreferenceKeys::goalsEarned));
}

TEST(Replay, WatchOnAKeptGameInTheHistoryPlaysItAgainBallForBall) {
  const Played& played = PlayedWithSeed(1);
  menu_test::MenuScenes m;
  Pindrake::RegisterGameScenes(*m.t);  // the real game scene, not the menu tests' stand-in
  m.Load("MainMenu");
  Pindrake::HistoryStore::Of(*m.t).Keep(played.keptGame);
  m.root().backRecord().AddBackRecord(Pindrake::ZorPageType::TitlePage);
  m.root().GoToPage(Pindrake::ZorPageType::StatisticsPage);
  m.Settle();
  auto* statistics = m.PageAs<Pindrake::StatisticsPage>();
  ASSERT_TRUE(statistics && statistics->history);
  m.Tap(*statistics->history);
  m.Settle();
  auto* page = m.PageAs<Pindrake::HistoryPage>();
  ASSERT_TRUE(page && !page->rows.empty());
  m.TapAt(page->rows[0]->LocalToStage({0.0f, 0.0f}));
  ASSERT_NE(page->card, nullptr);
  engine::ui::Button* watch = nullptr;
  for (const auto& child : page->card->actionSlot->children())
    if (child->name == Pindrake::WatchButton::kName) watch = dynamic_cast<engine::ui::Button*>(child.get());
  ASSERT_NE(watch, nullptr);
  BallLog log(m.t->log);
  m.Tap(*watch);
  auto& recorder = GameRecorder::Of(*m.t);
  ASSERT_TRUE(m.t.RunUntil([&] { return recorder.watchedToTheEnd() || recorder.mismatch(); }, 300.0f));
  EXPECT_FALSE(recorder.mismatch().has_value());
  EXPECT_EQ(log.lines, played.balls);
  // Its end is a tap away from the menus, and the history holds the one game still.
  m.TapAt({0.0f, 0.0f});
  ASSERT_TRUE(m.t.RunUntil([&] { return m.t->activeScene() == "MainMenu"; }, 2.0f));
  EXPECT_EQ(Pindrake::HistoryStore::Of(*m.t).history().games().size(), 1u);
}
