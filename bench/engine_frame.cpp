// One frame of a scene with 1,000 objects carrying three components each:
// time per frame and heap allocations per steady-state frame.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "engine/Engine.h"

namespace {

class Mover : public engine::Component {
 public:
  void Update() override {
    auto p = gameObject().localPosition();
    p.x += engine().time.deltaTime;
    gameObject().SetLocalPosition(p);
  }
};

class Turner : public engine::Component {
 public:
  // Scaled by the frame's time, so the turn rate doesn't depend on frame length: at 1/60 s each
  // frame adds 30 / 60 = 0.5 to the y angle.
  void Update() override { gameObject().Rotate({0.0f, 30.0f * engine().time.deltaTime, 0.0f}); }
};

class Counter : public engine::Component {
 public:
  void FixedUpdate() override { ++steps; }
  // The low bit of frameCount is 1 on odd frames, so this counts every second frame.
  void LateUpdate() override { frames += engine().time.frameCount & 1; }
  long steps = 0, frames = 0;
};

void BuildScene(engine::Engine& e) {
  for (int i = 0; i < 1000; ++i) {
    auto* o = e.CreateObject("Object");
    o->AddComponent<Mover>();
    o->AddComponent<Turner>();
    o->AddComponent<Counter>();
  }
}

void BM_FrameOf1000Objects(benchmark::State& state) {
  engine::Engine e;
  e.RegisterScene("bench", BuildScene);
  e.LoadSceneImmediately("bench");
  for (int i = 0; i < 10; ++i) e.Frame(1.0f / 60.0f);  // reach the steady state
  // Read after the warm-up, so building the scene and the first frames' one-time allocations stay
  // out of the result.
  const long before = bench::Allocations();
  long frames = 0;
  for (auto _ : state) {
    e.Frame(1.0f / 60.0f);
    ++frames;
  }
  // The counter covers the whole program, hence the difference from the baseline; 20 allocations
  // over 10 frames would report 2.
  state.counters["allocs_per_frame"] = double(bench::Allocations() - before) / double(frames);
}
BENCHMARK(BM_FrameOf1000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
