/*
 * Gives each test its own engine on a throwaway preferences folder and steps it by a chosen frame
 * time. The constructor swaps the asset roots, opens the preferences and seeds the random numbers
 * before the game's setup runs; the destructor removes the folder.
 */
#include "support/TestEngine.h"

#include <atomic>
#include <random>
#include <unistd.h>

#include "game/GameSetup.h"

namespace testing_support {

std::filesystem::path MakeTempDir(const std::string& prefix) {
  // The counter separates calls within one process, the process id separates test programs running
  // side by side.
  static std::atomic<int> counter{0};
  auto dir = std::filesystem::temp_directory_path() /
             (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

TestEngine::TestEngine() : prefsDir(MakeTempDir("pindrake-test")) {
  engine.assets.ClearRoots();
  engine.assets.AddRoot(PINDRAKE_GENERATED_ASSETS_DIR);
  engine.assets.AddRoot(PINDRAKE_SOURCE_ASSETS_DIR);
  engine.prefs.Open(prefsDir);
  engine.random.Seed(12345);
  Pindrake::SetUpEngineForGame(engine);  // as the game runs: its scale, its operations
}

TestEngine::~TestEngine() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(prefsDir, ec);
}

void TestEngine::Frames(int count, float dt) {
  for (int i = 0; i < count; ++i) engine.Frame(dt);
}

void TestEngine::RunFor(float seconds, float dt) {
  // Half a frame of slack absorbs rounding: 0.2 seconds at 60 Hz gives 12 frames.
  const float end = engine.time.unscaledTime + seconds;
  while (engine.time.unscaledTime + dt * 0.5f < end) engine.Frame(dt);
}

}  // namespace testing_support
