// The instant replay's two halves in a headless game scene: the recorder's
// physics steps while a ball runs, and the replay's frames drawing it back.
// Heap allocations in the recorder's and the replay's own calls ("own": per
// physics step, per drawn frame) and in whole frames of the game meanwhile,
// beside those of frames while the ball waits at the foul line.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/AllocationCounter.h"
#include "engine/Engine.h"
#include "game/common/PreferenceKeys.h"
#include "game/common/Tags.h"
#include "game/match/CoachProgress.h"
#include "game/match/GameState.h"
#include "game/match/InGameHelpPage.h"
#include "game/match/InstantReplay.h"
#include "game/menus/MenuMain.h"
#include "game/scenes/GameScenes.h"
#include "game/throw/BaseBallDragging.h"
#include "game/throw/BowlingBallController.h"
#include "game/throw/BowlingBallSplineController.h"
#include "game/throw/PoseRecorder.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Scene {
  engine::Engine e;
  engine::GameObject* ball = nullptr;
  Pindrake::PoseRecorder* recorder = nullptr;
  Pindrake::InstantReplay* replay = nullptr;

  Scene() {
    const auto prefsDir = std::filesystem::temp_directory_path() / "pindrake-bench-replay";
    std::filesystem::remove_all(prefsDir);
    e.assets.UseDefaultRoots();
    e.prefs.Open(prefsDir);
    e.random.Seed(5);
    Pindrake::CoachProgress::SkipAll(e.prefs);
    e.prefs.SetInt(Pindrake::PreferenceKeys::replayWhen, int(Pindrake::ReplayWhen::Always));
    Pindrake::RegisterGameScenes(e);
    e.LoadSceneImmediately("main");
    e.Frame(kFrame);
    ball = e.FindWithTag(Pindrake::Tags::bowlingBall);
    recorder = ball->GetComponent<Pindrake::PoseRecorder>();
    replay = e.FindObjectOfType<Pindrake::InstantReplay>();
  }
  bool Ready() {
    auto* drag = ball->GetComponent<Pindrake::BaseBallDragging>();
    auto* controller = ball->GetComponent<Pindrake::BowlingBallController>();
    return drag->canGrabBowlingBall() && !controller->ForcesApplied() && !Pindrake::IsGamePaused(e) &&
           Pindrake::AreControlsEnabled(e);
  }
  // Plays on (closing the help at the start) until the ball waits, then rolls it.
  bool Throw() {
    for (int i = 0; i < 60 * 30 && !Ready(); ++i) {
      if (auto* root = Pindrake::MenuMain::instance(e))
        if (auto* help = dynamic_cast<Pindrake::InGameHelpPage*>(root->currentPage())) help->ExitHelp();
      e.Frame(kFrame);
    }
    if (!Ready()) return false;
    ball->GetComponent<Pindrake::BowlingBallController>()->ThrowBall();
    auto* path = ball->GetComponent<Pindrake::BowlingBallSplineController>();
    path->SetSwipeDirection(Pindrake::SwipeDirection::Straight);
    path->ThrowAngle(0.0f);
    return true;
  }
};

void BM_RecordingBallRun(benchmark::State& state) {
  Scene s;
  long own = 0, frame = 0, steps = 0, frames = 0;
  for (auto _ : state) {
    if (!s.ball->GetComponent<Pindrake::BowlingBallController>()->ForcesApplied() || s.replay->playing()) {
      state.PauseTiming();
      while (s.replay->playing()) s.e.Frame(kFrame);
      const bool thrown = s.Throw();
      state.ResumeTiming();
      if (!thrown) {
        state.SkipWithError("the ball never came back to the foul line");
        return;
      }
    }
    long before = bench::Allocations();
    s.e.Frame(kFrame);
    frame += bench::Allocations() - before;
    ++frames;
    before = bench::Allocations();
    s.recorder->FixedUpdate();  // one more step's record, counted on its own
    own += bench::Allocations() - before;
    ++steps;
  }
  state.counters["own_allocs_per_step"] = double(own) / double(steps);
  state.counters["frame_allocs_per_frame"] = double(frame) / double(frames);
}
BENCHMARK(BM_RecordingBallRun)->Iterations(600)->Unit(benchmark::kMicrosecond);

void BM_ReplayFrames(benchmark::State& state) {
  Scene s;
  long own = 0, frame = 0, frames = 0;
  for (auto _ : state) {
    if (!s.replay->playing()) {
      state.PauseTiming();
      bool started = false;
      if (s.Throw())
        for (int i = 0; i < 60 * 20 && !started; ++i) {
          s.e.Frame(kFrame);
          started = s.replay->playing();
        }
      state.ResumeTiming();
      if (!started) {
        state.SkipWithError("no replay started");
        return;
      }
    }
    long before = bench::Allocations();
    s.e.Frame(kFrame);
    frame += bench::Allocations() - before;
    ++frames;
    before = bench::Allocations();
    s.replay->Update();  // one more frame of the replay's drawing, counted on its own
    own += bench::Allocations() - before;
  }
  state.counters["own_allocs_per_frame"] = double(own) / double(frames);
  state.counters["frame_allocs_per_frame"] = double(frame) / double(frames);
}
BENCHMARK(BM_ReplayFrames)->Iterations(600)->Unit(benchmark::kMicrosecond);

// For comparison: the same scene's frames while the ball waits at the foul line.
void BM_WaitingFrames(benchmark::State& state) {
  Scene s;
  if (!s.Throw()) {
    state.SkipWithError("the ball never came to the foul line");
    return;
  }
  for (int i = 0; i < 60 * 20 && (s.replay->playing() || !s.Ready()); ++i) s.e.Frame(kFrame);
  long frame = 0, frames = 0;
  for (auto _ : state) {
    const long before = bench::Allocations();
    s.e.Frame(kFrame);
    frame += bench::Allocations() - before;
    ++frames;
  }
  state.counters["frame_allocs_per_frame"] = double(frame) / double(frames);
}
BENCHMARK(BM_WaitingFrames)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
