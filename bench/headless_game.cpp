// The seeded example game played headless in one process, as the game binary
// runs it with --headless --seed 3 --script examples/single-game.txt: speed
// against real time, the slowest frame of play (logic + physics, the pin
// re-stand included), apart from the frame that builds the next scene, and heap
// allocations per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/input/ScriptedInput.h"
#include "game/scenes/GameScenes.h"

namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr float kScriptTail = 2.0f;  // the driver's run-on after the last event

void BM_HeadlessGame(benchmark::State& state) {
  engine::ScriptedInput script;
  std::string error;
  if (!script.LoadFile(PINDRAKE_SOURCE_DIR "/examples/single-game.txt", error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const auto prefsDir = std::filesystem::temp_directory_path() / "pindrake-bench-headless-game";
  // Every run plays the same frames, so each frame's fastest time over the
  // runs is its own cost, without what other programs took from it.
  std::vector<double> fastestMs;
  std::vector<bool> loadsScene;
  std::vector<long> frameAllocations;
  double simulated = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(prefsDir);
    engine::ScriptedInput run = script;
    frameAllocations.clear();
    state.ResumeTiming();
    engine::Engine e;
    e.assets.UseDefaultRoots();
    e.prefs.Open(prefsDir);
    e.random.Seed(3);
    Pindrake::RegisterGameScenes(e);
    e.LoadSceneImmediately("main");
    for (size_t frame = 0; !e.quitRequested(); ++frame) {
      if (run.finished() && e.time.unscaledTime > run.endTime() + kScriptTail) break;
      run.Pump(e.input, e.time.unscaledTime + kFrameTime);
      const long allocationsBefore = bench::Allocations();
      const int scenesBefore = e.sceneLoadCount();
      const auto start = std::chrono::steady_clock::now();
      e.Frame(kFrameTime);
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      if (frame >= fastestMs.size()) {
        fastestMs.push_back(ms);
        loadsScene.push_back(false);
      }
      fastestMs[frame] = std::min(fastestMs[frame], ms);
      if (e.sceneLoadCount() != scenesBefore) loadsScene[frame] = true;
      frameAllocations.push_back(bench::Allocations() - allocationsBefore);
    }
    simulated += e.time.unscaledTime;
  }
  // The first frame starts every object of the scene; a frame that builds the
  // next scene is counted apart from play.
  double worstPlay = 0.0, sceneLoad = 0.0;
  for (size_t frame = 1; frame < fastestMs.size(); ++frame)
    (loadsScene[frame] ? sceneLoad : worstPlay) = std::max(loadsScene[frame] ? sceneLoad : worstPlay, fastestMs[frame]);
  std::vector<long> sortedAllocations = frameAllocations;
  std::sort(sortedAllocations.begin(), sortedAllocations.end());
  long totalAllocations = 0;
  for (long a : frameAllocations) totalAllocations += a;
  state.counters["frames"] = double(frameAllocations.size());
  state.counters["first_frame_ms"] = fastestMs.front();
  state.counters["worst_play_frame_ms"] = worstPlay;
  state.counters["scene_load_frame_ms"] = sceneLoad;
  state.counters["allocs_median"] = double(sortedAllocations[sortedAllocations.size() / 2]);
  state.counters["allocs_mean"] = double(totalAllocations) / double(frameAllocations.size());
  state.counters["sim_seconds"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessGame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
