// The seeded example game played headless in one process, as the game binary
// runs it with --headless --seed 3 --script examples/single-game.txt: speed
// against real time, the slowest frame (logic + physics, the pin re-stand
// included) and heap allocations per frame.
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
  std::vector<double> frameMs;
  std::vector<long> frameAllocations;
  double simulated = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(prefsDir);
    engine::ScriptedInput run = script;
    frameMs.clear();
    frameAllocations.clear();
    state.ResumeTiming();
    engine::Engine e;
    e.assets.UseDefaultRoots();
    e.prefs.Open(prefsDir);
    e.random.Seed(3);
    Pindrake::RegisterGameScenes(e);
    e.LoadSceneImmediately("main");
    while (!e.quitRequested()) {
      if (run.finished() && e.time.unscaledTime > run.endTime() + kScriptTail) break;
      run.Pump(e.input, e.time.unscaledTime + kFrameTime);
      const long allocationsBefore = bench::Allocations();
      const auto start = std::chrono::steady_clock::now();
      e.Frame(kFrameTime);
      frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      frameAllocations.push_back(bench::Allocations() - allocationsBefore);
    }
    simulated += e.time.unscaledTime;
  }
  std::vector<long> sortedAllocations = frameAllocations;
  std::sort(sortedAllocations.begin(), sortedAllocations.end());
  long totalAllocations = 0;
  for (long a : frameAllocations) totalAllocations += a;
  state.counters["frames"] = double(frameMs.size());
  state.counters["worst_frame_ms"] = *std::max_element(frameMs.begin(), frameMs.end());
  // Past the first second: the scene's start-up frames left out.
  constexpr size_t kStartUp = 60;
  if (frameMs.size() > kStartUp)
    state.counters["worst_later_frame_ms"] = *std::max_element(frameMs.begin() + kStartUp, frameMs.end());
  state.counters["allocs_median"] = double(sortedAllocations[sortedAllocations.size() / 2]);
  state.counters["allocs_mean"] = double(totalAllocations) / double(frameAllocations.size());
  state.counters["sim_seconds"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessGame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
