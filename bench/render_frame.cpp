// Frames per second of the render-demo scene drawn offscreen at 540x960
// (Mesa's llvmpipe here): one whole engine frame plus glFinish, so the
// rasteriser's work is inside the measurement.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "bench/OffscreenWindow.h"
#include "engine/Engine.h"
#include "engine/render/GL.h"
#include "engine/render/Renderer.h"

// The app is an executable, not a library: its scene source builds into this benchmark.
#include "app/RenderDemoScene.cpp"

namespace {

void BM_RenderDemoFrame(benchmark::State& state) {
  auto window = bench::OpenOffscreenWindow(state);
  if (!window) return;
  {
    engine::Engine e;
    e.assets.UseDefaultRoots();
    auto& renderer = bench::DrawInto(e, *window);
    e.RegisterScene("render-demo", [](engine::Engine& engine) { app::BuildRenderDemoScene(engine); });
    e.LoadSceneImmediately("render-demo");
    // Warm up: programs compiled and meshes uploaded before timing.
    for (int i = 0; i < 3; ++i) e.Frame(1.0f / 60.0f);
    glFinish();
    for (auto _ : state) {
      e.Frame(1.0f / 60.0f);
      glFinish();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = renderer.drawCallsLastFrame();
    state.counters["samples"] = window->samples();
  }
}
BENCHMARK(BM_RenderDemoFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
