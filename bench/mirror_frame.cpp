// The polished lane's mirror: the game's lane drawn offscreen at 540x960
// (Mesa's llvmpipe here) from the bowler's and the pin-end camera with the
// mirror on and off, and with the pin end's pictures packed into one texture
// or drawn one by one. One whole engine frame, physics included, plus
// glFinish; "draws" counts every draw call of the frame, the mirror's own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench/OffscreenWindow.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/MirrorReflection.h"
#include "engine/render/Renderer.h"
#include "engine/render/TexturePacker.h"
#include "game/match/CameraController.h"
#include "game/scenes/LaneBuilder.h"
#include "game/scenes/MainScene.h"

namespace {

struct Setup {
  bool pinView, mirror, packed;
  unsigned layers = 0xffffffffu;
};

void BM_MirrorFrame(benchmark::State& state, Setup setup) {
  auto window = bench::OpenOffscreenWindow(state);
  if (!window) return;
  auto e = std::make_unique<engine::Engine>();
  e->assets.UseDefaultRoots();
  e->prefs.SetInt("numberOfPlayers", 1);
  auto& renderer = bench::DrawInto(*e, *window);
  renderer.SetScreenSamples(0);
  Pindrake::LaneObjects lane;
  e->RegisterScene("main", [&lane](engine::Engine& engine) {
    lane = Pindrake::BuildLane(engine);
    Pindrake::BuildMatchObjects(engine);
  });
  e->LoadSceneImmediately("main");
  e->Frame(1.0f / 60.0f);  // every component started
  // Hold the chosen view: the rig switches to the bowler's while the ball rests.
  lane.pinCamera->GetComponent<Pindrake::CameraController>()->SetEnabled(false);
  lane.pinCamera->GetComponent<engine::Camera>()->SetEnabled(setup.pinView);
  lane.bowlerCamera->GetComponent<engine::Camera>()->SetEnabled(!setup.pinView);
  lane.floor->GetComponent<engine::MirrorReflection>()->SetEnabled(setup.mirror);
  lane.floor->GetComponent<engine::MirrorReflection>()->m_ReflectLayers = setup.layers;
  auto* packer = lane.alley->GetComponent<engine::TexturePacker>();
  if (!setup.packed) packer->SetEnabled(false);
  for (int i = 0; i < 3; ++i) e->Frame(1.0f / 60.0f);
  glFinish();
  for (auto _ : state) {
    e->Frame(1.0f / 60.0f);
    glFinish();
  }
  state.counters["draws"] = renderer.drawCallsLastFrame();
  state.counters["cameras"] = renderer.camerasLastFrame();
  state.counters["packed"] = double(packer->packedMeshCount());
  e.reset();  // the engine goes before its GL context
}

// On a shared machine the fastest of several runs says most about the frame itself.
double Fastest(const std::vector<double>& v) { return v.empty() ? 0.0 : *std::min_element(v.begin(), v.end()); }

#define MIRROR_FRAME(name, ...)                                                                                  \
  BENCHMARK_CAPTURE(BM_MirrorFrame, name, Setup{__VA_ARGS__})                                                   \
      ->Unit(benchmark::kMillisecond)                                                                           \
      ->UseRealTime()                                                                                           \
      ->ComputeStatistics("min", Fastest)
MIRROR_FRAME(bowler_mirror_off, false, false, true);
MIRROR_FRAME(bowler_mirror_on, false, true, true);
MIRROR_FRAME(pins_mirror_off, true, false, true);
MIRROR_FRAME(pins_mirror_on, true, true, true);
MIRROR_FRAME(bowler_mirror_empty, false, true, true, 0u);
MIRROR_FRAME(pins_mirror_empty, true, true, true, 0u);
MIRROR_FRAME(bowler_mirror_on_unpacked, false, true, false);
MIRROR_FRAME(pins_mirror_on_unpacked, true, true, false);

}  // namespace

BENCHMARK_MAIN();
