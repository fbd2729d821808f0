// Every way the game runs stops on SIGTERM or SIGINT as a quit does: within a
// frame or two, with its preferences saved, exiting 128 + the signal's number.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/StopSignals.h"
#include "support/TestEngine.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct RunMode {
  const char* name;
  const char* videoDriver;  // "" leaves SDL_VIDEODRIVER unset
  // The word SHOT stands for a picture path in the test's own directory, filled in once that
  // directory exists.
  std::vector<std::string> flags;
};

struct StopCase {
  RunMode mode;
  int signal;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in StopCase's namespace;
// without it a failure would print raw bytes.
void PrintTo(const StopCase& c, std::ostream* out) { *out << c.mode.name << " signal " << c.signal; }

// A file that isn't there reads as an empty string, which lets the test poll the log before the
// child has created it.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Spawns the game with the environment it is given and returns its pid.
pid_t Spawn(const std::vector<std::string>& words, const std::vector<std::string>& environment, const fs::path& log) {
  // argv and envp need writable char pointers, so both lists are copied, and the copies live until
  // the spawn is done. The child gets just these variables and inherits none.
  std::vector<std::string> owned = words, env = environment;
  std::vector<char*> argv, envp;
  for (auto& w : owned) argv.push_back(w.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  // posix_spawn does not search PATH, so the first word must be a path to the binary.
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// Waits for the child to end; the game would otherwise run for days, so a
// generous limit only keeps a failing run from hanging the suite.
bool WaitForEnd(pid_t pid, int& status) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    if (::waitpid(pid, &status, WNOHANG) == pid) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(pid, SIGKILL);
  ::waitpid(pid, &status, 0);
  // The killed child has been reaped by now, so no zombie is left; its status tells of SIGKILL,
  // not of the signal under test.
  return false;
}

class StopSignals : public testing::TestWithParam<StopCase> {};

TEST_P(StopSignals, EndsTheRunAsAQuitDoes) {
  const StopCase& c = GetParam();
  const fs::path dir = testing_support::MakeTempDir(std::string("stop-") + c.mode.name);
  const fs::path prefs = dir / "prefs", log = dir / "log.txt";
  std::vector<std::string> words{PINDRAKE_BINARY, "--prefs", prefs.string(), "--frames", "100000000"};
  words.insert(words.end(), c.mode.flags.begin(), c.mode.flags.end());
  for (auto& w : words)
    if (w == "SHOT") w = (dir / "shot.png").string();
  std::vector<std::string> environment{"SDL_AUDIODRIVER=dummy", "PINDRAKE_LOG=all"};
  if (const char* path = std::getenv("PATH")) environment.push_back(std::string("PATH=") + path);
  if (*c.mode.videoDriver) environment.push_back(std::string("SDL_VIDEODRIVER=") + c.mode.videoDriver);

  const pid_t pid = Spawn(words, environment, log);
  // Must stop the test: kill with a pid of -1 would signal every process the user may signal.
  ASSERT_GT(pid, 0);
  // Frames are under way once the menus have opened their first page.
  for (int i = 0; i < 6000 && ReadAll(log).find("GoToPage TitlePage") == std::string::npos; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The poll above gives up after 6000 turns of 10 ms, about a minute, and the signal is sent even
  // then.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ::kill(pid, c.signal);
  int status = 0;
  ASSERT_TRUE(WaitForEnd(pid, status)) << c.mode.name << " kept running after signal " << c.signal << ":\n"
                                       << ReadAll(log);
  // A process that doesn't handle the signal is killed by it and fails here, before the exit
  // status is read.
  ASSERT_TRUE(WIFEXITED(status)) << c.mode.name << ": ended by signal " << WTERMSIG(status);
  // That is 143 for SIGTERM (15) and 130 for SIGINT (2).
  EXPECT_EQ(WEXITSTATUS(status), engine::ExitStatusForSignal(c.signal)) << c.mode.name;
  // What a quit saves is there and reads back.
  const auto saved = nlohmann::json::parse(ReadAll(prefs / "prefs.json"), nullptr, false);
  // Parsing was told not to throw: a missing or cut-off file gives a discarded value, which is no
  // object.
  EXPECT_TRUE(saved.is_object() && !saved.empty()) << c.mode.name << ": no preferences saved";
  // A failed run keeps its directory, log included.
  if (!HasFailure()) fs::remove_all(dir);
}

const RunMode kHeadless{"headless", "", {"--headless"}};
const RunMode kHeadlessShot{"headless-screenshot", "", {"--headless", "--screenshot", "SHOT"}};
const RunMode kOffscreen{"offscreen", "offscreen", {}};
const RunMode kOffscreenShot{"offscreen-screenshot", "offscreen", {"--screenshot", "SHOT"}};

INSTANTIATE_TEST_SUITE_P(Modes, StopSignals,
                         testing::Values(StopCase{kHeadless, SIGTERM}, StopCase{kHeadless, SIGINT},
                                         StopCase{kHeadlessShot, SIGTERM}, StopCase{kOffscreen, SIGTERM},
                                         StopCase{kOffscreen, SIGINT}, StopCase{kOffscreenShot, SIGTERM}),
                         [](const testing::TestParamInfo<StopCase>& info) {
                           // Test names may hold only letters, digits and underscores:
                           // headless-screenshot with SIGTERM becomes headless_screenshot_TERM.
                           std::string name = info.param.mode.name;
                           for (auto& ch : name)
                             if (ch == '-') ch = '_';
                           return name + (info.param.signal == SIGTERM ? "_TERM" : "_INT");
                         });

// Runs in a child process, as the signal has to kill it. Exit code 3 means the first signal was
// not recorded, 4 that the second one did not kill; either fails the KilledBySignal check.
TEST(StopSignalsDeathTest, ASecondSignalEndsTheGameAtOnce) {
  EXPECT_EXIT(
      {
        engine::CatchStopSignals();
        std::raise(SIGTERM);
        if (engine::StopSignal() != SIGTERM) std::_Exit(3);
        std::raise(SIGTERM);
        std::_Exit(4);  // not reached: the second signal is the default one
      },
      testing::KilledBySignal(SIGTERM), "");
}

}  // namespace
