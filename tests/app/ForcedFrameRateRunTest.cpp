// The game run headless with a forced frame rate: the lane's guard gives the
// reflection up, which a normal run never does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/TestEngine.h"

namespace {
// Runs the real binary through the shell and returns what it wrote to stderr. The extra flags go
// in unquoted so they can hold several words, and they come last: the ladder test repeats --frames
// there and counts on the later value. Paths are in single quotes, so dir must not contain one.
std::string RunGame(const std::filesystem::path& dir, const std::string& extra) {
  const auto script = dir / "close-help.txt";
  // The temporary stream closes at the end of this statement, so the script is written out before
  // the game starts.
  std::ofstream(script) << "0.5 tap 505 642\n";
  const auto log = dir / "log.txt";
  const std::string command = std::string("PINDRAKE_LOG=all SDL_AUDIODRIVER=dummy '") + PINDRAKE_BINARY +
                              "' --headless --seed 1 --scene main --frames 300 --prefs '" + dir.string() +
                              "' --script '" + script.string() + "' " + extra + " 2>'" + log.string() + "'";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream in(log);
  return {std::istreambuf_iterator<char>(in), {}};
}
}  // namespace

TEST(ForcedFrameRateRun, TheCommandLineRateStartsTheFadeAndARealRunDoesNot) {
  const auto dir = testing_support::MakeTempDir("forced-rate");
  const std::string fading = "fading the reflection out";
  // Each run overwrites the log, so a match can't come from the run before. The lists ending in 24
  // and 26 differ only in that last rate, which puts the guard's border between them.
  EXPECT_NE(RunGame(dir, "--frame-rate 30,30,30,30,24").find(fading), std::string::npos);
  EXPECT_NE(RunGame(dir, "--frame-rate 20").find(fading), std::string::npos);
  EXPECT_EQ(RunGame(dir, "").find(fading), std::string::npos) << "60 frames a second of simulated time";
  EXPECT_EQ(RunGame(dir, "--frame-rate 30,30,30,30,26").find(fading), std::string::npos);
  std::filesystem::remove_all(dir);
}

TEST(ForcedFrameRateRun, ASlowRateWalksTheGameDownTheGraphicsLadder) {
  const auto dir = testing_support::MakeTempDir("forced-ladder");
  // Long enough for the fade and three more windows.
  const std::string log = RunGame(dir, "--frame-rate 20 --frames 3600");
  EXPECT_NE(log.find("the reflection is off for this scene"), std::string::npos);
  EXPECT_NE(log.find("Graphics: step 2 of 4: reflection off, smoothing off, 3D at 1.0 of the window"), std::string::npos);
  EXPECT_NE(log.find("Graphics: step 4 of 4: reflection off, smoothing off, 3D at 0.6 of the window"), std::string::npos);
  std::filesystem::remove_all(dir);
}
