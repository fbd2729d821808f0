// The game scene as the player sees it (lane, scoreboards and the page on
// top) drawn offscreen at 540x960 for 600 frames from the bowler's or the
// pin-end camera: median and slowest frame (a hitch shows as slowest far above
// the median) and heap allocations per frame, ours and the GL driver's apart.
// "play" is the game in play with the in-game page up (pause button and pin
// indicator), the way every ball is bowled; "guarded" the same once the
// frame-rate guard has faded the lane's reflection out, as it does on a
// machine that draws fewer than 29 frames a second; "help" is the scene's
// first moment, paused under the help page and its full-screen dimmer;
// "ladder_N" is "guarded" further down the quality ladder a slow machine
// walks: 2 without the edge smoothing, 3 and 4 with the 3D scene drawn at 0.8
// and 0.6 of the window under the full-size page.
// Rasteriser threads come from LP_NUM_THREADS.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "bench/AllocationCounter.h"
#include "bench/OffscreenWindow.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UISystem.h"
#include "game/common/Tags.h"
#include "game/match/CoachProgress.h"
#include "game/match/GameState.h"
#include "game/match/InGameHelpPage.h"
#include "game/menus/MenuMain.h"
#include "game/scenes/GameScenes.h"
#include "game/throw/AlleyPerformance.h"

namespace {

constexpr int kFrames = 600;

enum class Page { Help, Play, Guarded };

// Closes the help page and plays on until the welcome message has gone and
// the in-game page is up, the tips of a first game already seen.
bool ReachPlay(engine::Engine& e) {
  auto* root = Pindrake::MenuMain::instance(e);
  if (!root) return false;
  if (auto* help = dynamic_cast<Pindrake::InGameHelpPage*>(root->currentPage())) help->ExitHelp();
  for (int i = 0; i < 60 * 20; ++i) {
    if (root->currentPageType() == Pindrake::ZorPageType::InGamePage && root->IsCurrentPageVisible() &&
        !Pindrake::IsGamePaused(e))
      return true;
    e.Frame(1.0f / 60.0f);
  }
  return false;
}

void BM_GameSceneFrames(benchmark::State& state, bool pinView, Page page, int ladderStep = 0) {
  auto window = bench::OpenOffscreenWindow(state);
  if (!window) return;
  const auto prefsDir = std::filesystem::temp_directory_path() / "pindrake-bench-game-scene";
  std::filesystem::remove_all(prefsDir);
  engine::Engine e;
  e.assets.UseDefaultRoots();
  e.prefs.Open(prefsDir);
  e.random.Seed(3);
  if (page != Page::Help) Pindrake::CoachProgress::SkipAll(e.prefs);
  auto& renderer = bench::DrawInto(e, *window);
  Pindrake::RegisterGameScenes(e);
  e.LoadSceneImmediately("main");
  for (int i = 0; i < 3; ++i) e.Frame(1.0f / 60.0f);
  if (page != Page::Help && !ReachPlay(e)) {
    state.SkipWithError("the in-game page never came up");
    return;
  }
  if (page == Page::Guarded) {
    auto* guard = e.FindObjectOfType<Pindrake::AlleyPerformance>();
    auto* floor = e.FindWithTag(Pindrake::Tags::alleyFloor);
    auto* polish = floor ? floor->GetComponent<engine::MeshRenderer>() : nullptr;
    for (int step = 0; guard && polish && polish->enabled() && step < 1000; ++step) guard->DisableReflection();
    if (!polish || polish->enabled()) {
      state.SkipWithError("the frame-rate guard left the reflection on");
      return;
    }
  }
  if (ladderStep > 0) {
    const auto& level = Pindrake::QualityLadder::kLevels[size_t(ladderStep)];
    renderer.SetSmoothingAllowed(level.smoothing);
    renderer.SetSceneScale(level.sceneScale);
  }
  if (auto* pins = e.Find("PinCamera")) pins->GetComponent<engine::Camera>()->SetEnabled(pinView);
  if (auto* bowler = e.Find("BowlerCamera")) bowler->GetComponent<engine::Camera>()->SetEnabled(!pinView);
  // A camera's first frame makes its mirror's reflection camera: not a steady frame.
  for (int i = 0; i < 3; ++i) e.Frame(1.0f / 60.0f);
  glFinish();
  std::vector<double> frameMs;
  frameMs.reserve(kFrames);  // so the count below is the game's alone
  long allocations = 0, driverAllocations = 0;
  bench::SplitDriverAllocations(true);
  for (auto _ : state) {
    frameMs.clear();
    const long before = bench::Allocations(), driverBefore = bench::DriverAllocations();
    for (int i = 0; i < kFrames; ++i) {
      const auto start = std::chrono::steady_clock::now();
      e.Frame(1.0f / 60.0f);
      glFinish();
      frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    allocations += bench::Allocations() - before;
    driverAllocations += bench::DriverAllocations() - driverBefore;
  }
  bench::SplitDriverAllocations(false);
  std::sort(frameMs.begin(), frameMs.end());
  state.counters["median_ms"] = frameMs[frameMs.size() / 2];
  state.counters["slowest_ms"] = frameMs.back();
  const double frames = double(state.iterations() * kFrames);
  state.counters["allocs_ours_per_frame"] = double(allocations - driverAllocations) / frames;
  state.counters["allocs_driver_per_frame"] = double(driverAllocations) / frames;
  state.counters["draws"] = renderer.drawCallsLastFrame();
  state.counters["page_draws"] = e.System<engine::ui::UISystem>().overlayDrawsLastFrame();
}

BENCHMARK_CAPTURE(BM_GameSceneFrames, play_bowler, false, Page::Play)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(BM_GameSceneFrames, play_pins, true, Page::Play)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(BM_GameSceneFrames, guarded_bowler, false, Page::Guarded)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(BM_GameSceneFrames, guarded_pins, true, Page::Guarded)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(BM_GameSceneFrames, ladder_2_bowler, false, Page::Guarded, 1)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(BM_GameSceneFrames, ladder_2_pins, true, Page::Guarded, 1)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(BM_GameSceneFrames, ladder_3_bowler, false, Page::Guarded, 2)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(BM_GameSceneFrames, ladder_3_pins, true, Page::Guarded, 2)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(BM_GameSceneFrames, ladder_4_bowler, false, Page::Guarded, 3)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(BM_GameSceneFrames, ladder_4_pins, true, Page::Guarded, 3)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(BM_GameSceneFrames, help_bowler, false, Page::Help)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(BM_GameSceneFrames, help_pins, true, Page::Help)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
