// The real game bowls single games one after another and is killed with
// SIGKILL, at random moments and at the steps of a save of the preferences or
// of the history; after every kill the preferences read, every key is still
// there and no career counter went down, and the history reads whole with
// every game it held before.
#include <gtest/gtest.h>

#include <algorithm>

#include <signal.h>

#include <cstdio>
#include <fstream>
#include <random>

#include "game/common/PreferenceKeys.h"
#include "stress/common/ChildProcess.h"
#include "stress/common/HistoryFile.h"
#include "stress/common/PrefsFile.h"
#include "stress/kill/SaveWatch.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Keys = Pindrake::PreferenceKeys;
using stress::SaveStep;

constexpr int kKillsPerRound = 25;
// Simulated seconds a game of the script takes: 21 tries seven seconds apart,
// then Play Again on the result page.
constexpr float kGameCycle = 162.0f;
constexpr int kGamesInScript = 20;
constexpr int kLatestAimedSave = 6;
// The history is written once a game, so a kill aimed at it waits for one of the first games.
constexpr int kLatestAimedHistorySave = 2;
// A random kill comes after a random number of balls of the first three games:
// counted in the game's own log, so the moment moves with the game's progress
// and a fast build cannot finish the script before it.
constexpr int kLatestBallForAKill = 3 * 21;
constexpr const char* kBallLogLine = "ResetBall - Entering";
constexpr std::chrono::minutes kLongestWaitForSave{2};

// Career counters that only ever go up while single games are bowled.
constexpr const char* kCounters[] = {Keys::numberOfGamesPlayed, Keys::framesBowled,     Keys::totalPointsScored,
                                     Keys::totalStrikesMade,    Keys::totalTurkiesMade, Keys::totalPerfectsMade,
                                     Keys::bestScore,           Keys::mostStrikes,      Keys::mostSpares,
                                     Keys::mostStrikesInRow,    Keys::mostSparesInRow,  Keys::mostGutters};

// Game after game: close the help page, slide and hook every seven seconds
// (a try during a message or a rolling ball is ignored), then Play Again.
std::string GameAfterGameScript() {
  constexpr int kSlides[] = {48, 40, 56, 30, 52, 64, 44, 36, 60};
  std::string text;
  char line[96];
  for (int game = 0; game < kGamesInScript; ++game) {
    const float start = game * kGameCycle;
    std::snprintf(line, sizeof line, "%.1f tap 505 642\n", start + 0.5f);
    text += line;
    for (int t = 0; t < 21; ++t) {
      const float at = start + 3.0f + 7.0f * float(t);
      const int x = 270 + kSlides[t % std::size(kSlides)];
      std::snprintf(line, sizeof line, "%.1f swipe 270 80 %d 80 0.3\n%.1f swipe %d 200 %d 640 0.4 -160\n", at, x,
                    at + 1.0f, x, x);
      text += line;
    }
    for (int again = 0; again < 3; ++again) {
      std::snprintf(line, sizeof line, "%.1f tap 270 238\n", start + 152.0f + 3.0f * float(again));
      text += line;
    }
  }
  return text;
}

// Every game the history held before the kill is still there, in its place and unchanged.
void ExpectNoGameLost(const std::vector<std::string>& before, const std::vector<std::string>& after, int kill) {
  ASSERT_GE(after.size(), before.size()) << "kill " << kill << ": the history lost games";
  for (size_t i = 1; i < before.size(); ++i)
    EXPECT_EQ(after[i], before[i]) << "kill " << kill << ": game " << i << " of the history changed";
}

void ExpectNothingLost(const json& before, const json& after, int kill) {
  for (auto& [key, value] : before.items())
    EXPECT_TRUE(after.contains(key)) << "kill " << kill << ": \"" << key << "\" vanished";
  for (const char* key : kCounters) {
    if (!before.contains(key) || !after.contains(key)) continue;
    EXPECT_GE(after[key].get<long long>(), before[key].get<long long>())
        << "kill " << kill << ": \"" << key << "\" went down";
  }
}

class KillRound : public testing::TestWithParam<unsigned> {};

TEST_P(KillRound, PreferencesSurviveKillsAtRandomMomentsAndInsideSaves) {
  std::mt19937 random(GetParam());
  const fs::path dir = stress::FreshFolder("kill-" + std::to_string(GetParam()));
  const fs::path prefs = dir / "prefs", script = dir / "games.txt", log = dir / "log.txt";
  fs::create_directories(prefs);
  fs::permissions(prefs, fs::perms::owner_all, fs::perm_options::replace);
  std::ofstream(script) << GameAfterGameScript();

  json before = json::object();
  std::vector<std::string> historyBefore;
  int leftInsideSave = 0, historyKills = 0;
  for (int kill = 0; kill < kKillsPerRound; ++kill) {
    // Every other aimed kill is at a save of the history.
    const bool atHistory = kill % 4 == 0;
    const std::string saved = atHistory ? stress::kHistoryFileName : stress::kPrefsFileName;
    stress::SaveWatch watch(prefs, saved);
    ASSERT_TRUE(watch.watching());
    const auto temporariesBefore = stress::SaveTemporariesIn(prefs, saved);
    stress::ChildProcess game(PINDRAKE_BINARY,
                              {"--headless", "--seed", std::to_string(kill), "--prefs", prefs.string(), "--scene",
                               "main", "--script", script.string()},
                              log, {"PINDRAKE_LOG=all"});
    ASSERT_TRUE(game.started());
    if (kill % 2 == 0) {
      const auto step = SaveStep(std::uniform_int_distribution<int>(0, 2)(random));
      const int nth =
          std::uniform_int_distribution<int>(1, atHistory ? kLatestAimedHistorySave : kLatestAimedSave)(random);
      EXPECT_TRUE(watch.WaitFor(step, nth, kLongestWaitForSave))
          << "kill " << kill << ": save " << nth << " of " << saved << " never came";
    } else {
      const int ball = std::uniform_int_distribution<int>(1, kLatestBallForAKill)(random);
      EXPECT_TRUE(stress::WaitForLogText(game, log, kBallLogLine, ball, kLongestWaitForSave))
          << "kill " << kill << ": ball " << ball << " never came";
    }
    game.Kill();
    ASSERT_EQ(game.signal(), SIGKILL) << "kill " << kill << ": the game ended by itself:\n" << stress::ReadFile(log);
    EXPECT_EQ(stress::TroubleInLog(stress::ReadFile(log)), "") << "kill " << kill;
    // The game clears torn saves when it takes the folder, so only a new name counts.
    const auto temporariesAfter = stress::SaveTemporariesIn(prefs, saved);
    if (std::any_of(temporariesAfter.begin(), temporariesAfter.end(),
                    [&](const std::string& name) { return !temporariesBefore.contains(name); })) {
      ++leftInsideSave;
      historyKills += atHistory;
    }

    std::string historyWhy;
    const auto history = stress::ReadHistoryLines(prefs, historyWhy);
    ASSERT_TRUE(history.has_value()) << "kill " << kill << ": " << historyWhy;
    ExpectNoGameLost(historyBefore, *history, kill);
    historyBefore = *history;

    const bool hasPrefs = fs::exists(prefs / stress::kPrefsFileName);
    EXPECT_TRUE(hasPrefs || before.empty()) << "kill " << kill << ": the preferences file vanished";
    if (!hasPrefs) continue;
    std::string why;
    const auto after = stress::ReadPrefs(prefs, why);
    ASSERT_TRUE(after.has_value()) << "kill " << kill << ": " << why;
    EXPECT_FALSE(stress::SetAsideFilesIn(prefs)) << "kill " << kill << ": a start found the file unreadable";
    ExpectNothingLost(before, *after, kill);
    // The history is written before the preferences count the game: it holds at least every game they count.
    const int kept = historyBefore.empty() ? 0 : int(historyBefore.size()) - 1;
    EXPECT_GE(kept, after->value(Keys::numberOfGamesPlayed, 0)) << "kill " << kill << ": a counted game is not in the history";
    before = *after;
  }
  std::printf("kill round %u: %d kills, %d left a save's temporary file behind (%d of the history), %d games recorded, "
              "%zu kept\n",
              GetParam(), kKillsPerRound, leftInsideSave, historyKills, before.value(Keys::numberOfGamesPlayed, 0),
              historyBefore.empty() ? size_t(0) : historyBefore.size() - 1);
  EXPECT_GT(leftInsideSave, 0) << "no kill landed between a save's first write and its rename";
  EXPECT_GT(before.value(Keys::numberOfGamesPlayed, 0), 0) << "no game was recorded between the kills";
  EXPECT_GT(historyKills, 0) << "no kill landed inside a save of the history";
  if (!HasFailure()) fs::remove_all(dir);
}

// Two rounds of their own folders and random moments: fifty kills.
INSTANTIATE_TEST_SUITE_P(Rounds, KillRound, testing::Values(1u, 2u));

}  // namespace
