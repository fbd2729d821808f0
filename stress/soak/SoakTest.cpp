// Seeded random play through the real game binary: every run ends by itself,
// cleanly, and leaves preferences the next start can read. A failing run keeps
// its folder (script, log, preferences) and prints the command that repeats it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "game/common/PreferenceKeys.h"
#include "stress/common/ChildProcess.h"
#include "stress/common/PrefsFile.h"
#include "stress/soak/SoakPlan.h"

namespace {

namespace fs = std::filesystem;
using stress::SoakPlan;

// Far beyond what any run takes, even under the sanitizers on a busy machine.
constexpr std::chrono::minutes kLongestRun{5};

unsigned FromEnvironment(const char* name, unsigned fallback) {
  const char* value = std::getenv(name);
  return value && *value ? unsigned(std::strtoul(value, nullptr, 10)) : fallback;
}

void WriteText(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

class SeededRun : public testing::TestWithParam<unsigned> {};

TEST_P(SeededRun, EndsCleanlyAndLeavesReadablePreferences) {
  const SoakPlan plan = stress::PlanSoakRun(GetParam());
  const fs::path dir = stress::FreshFolder("soak-" + std::to_string(plan.seed));
  const fs::path script = dir / "script.txt", log = dir / "log.txt";
  WriteText(script, plan.script);
  nlohmann::json seated = {{Pindrake::PreferenceKeys::numberOfPlayers, plan.bowlers}};
  WriteText(dir / stress::kPrefsFileName, seated.dump());

  const std::vector<std::string> arguments{"--headless", "--seed",     std::to_string(plan.seed),
                                           "--prefs",    dir.string(), "--scene",
                                           plan.scene,   "--script",   script.string()};
  std::string repeat = PINDRAKE_BINARY;
  for (auto& a : arguments) repeat += " " + a;
  SCOPED_TRACE("seed " + std::to_string(plan.seed) + ", " + plan.scene + ", " + std::to_string(plan.bowlers) +
               " bowler(s); repeat with: " + repeat);

  stress::ChildProcess game(PINDRAKE_BINARY, arguments, log);
  ASSERT_TRUE(game.started());
  const bool ended = game.WaitFor(kLongestRun);
  if (!ended) game.Kill();
  EXPECT_TRUE(ended) << "still running after " << kLongestRun.count() << " minutes";
  EXPECT_EQ(game.signal(), 0);
  EXPECT_EQ(game.exitCode(), 0);
  EXPECT_EQ(stress::TroubleInLog(stress::ReadFile(log)), "");

  std::string why;
  EXPECT_TRUE(stress::ReadPrefs(dir, why).has_value()) << why;
  EXPECT_FALSE(stress::SetAsideFilesIn(dir));
  if (!HasFailure()) fs::remove_all(dir);
}

// PINDRAKE_SOAK_FIRST_SEED and PINDRAKE_SOAK_RUNS soak other or more seeds.
const unsigned kFirstSeed = FromEnvironment("PINDRAKE_SOAK_FIRST_SEED", 1);
const unsigned kRuns = FromEnvironment("PINDRAKE_SOAK_RUNS", 50);
INSTANTIATE_TEST_SUITE_P(Seeds, SeededRun, testing::Range(kFirstSeed, kFirstSeed + kRuns));

}  // namespace
