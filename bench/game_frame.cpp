// Frame time of the game's lane drawn offscreen at 540x960 (Mesa's llvmpipe
// here), from the bowler's and the pin-end camera, with the depth cues
// (multisampling, contact shadows, the smooth pin mesh) on and off one at a
// time: one whole engine frame, physics included, plus glFinish.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/OffscreenWindow.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "game/alleys/ContactShadows.h"
#include "game/scenes/LaneBuilder.h"
#include "game/scenes/MainScene.h"
#include "game/throw/PinGeometry.h"

namespace {

struct Setup {
  bool pinView, multisample, shadows, smoothPins;
};

void BM_GameFrame(benchmark::State& state, Setup setup) {
  auto window = bench::OpenOffscreenWindow(state);
  if (!window) return;
  {
    engine::Engine e;
    e.assets.UseDefaultRoots();
    e.prefs.SetInt("numberOfPlayers", 1);
    auto& renderer = e.System<engine::Renderer>();
    const glm::ivec2 d = window->drawableSize();
    renderer.SetDrawableSize(d.x, d.y);
    renderer.SetScreenViewport(0, 0, d.x, d.y);
    renderer.SetScreenSamples(setup.multisample ? 4 : 0);
    e.screen.width = d.x;
    e.screen.height = d.y;
    Pindrake::LaneObjects lane;
    e.RegisterScene("main", [&lane](engine::Engine& engine) {
      lane = Pindrake::BuildLane(engine);
      Pindrake::BuildMatchObjects(engine);
    });
    e.LoadSceneImmediately("main");
    lane.pinCamera->GetComponent<engine::Camera>()->SetEnabled(setup.pinView);
    lane.bowlerCamera->GetComponent<engine::Camera>()->SetEnabled(!setup.pinView);
    if (!setup.shadows) e.Find("ContactShadows")->SetActive(false);
    if (!setup.smoothPins) {
      auto coarse = engine::MakeLathe(Pindrake::PinProfile(), 32);  // the pin mesh before smoothing
      for (auto* pin : lane.pins) pin->GetComponent<engine::MeshRenderer>()->mesh = coarse;
    }
    for (int i = 0; i < 3; ++i) e.Frame(1.0f / 60.0f);
    glFinish();
    for (auto _ : state) {
      e.Frame(1.0f / 60.0f);
      glFinish();
    }
    state.counters["draws"] = renderer.drawCallsLastFrame();
    state.counters["samples"] = renderer.screenSamples();
  }
}

#define GAME_FRAME(name, ...) \
  BENCHMARK_CAPTURE(BM_GameFrame, name, Setup{__VA_ARGS__})->Unit(benchmark::kMillisecond)->UseRealTime()
GAME_FRAME(bowler_plain, false, false, false, false);
GAME_FRAME(bowler_all, false, true, true, true);
GAME_FRAME(pins_plain, true, false, false, false);
GAME_FRAME(pins_multisample, true, true, false, false);
GAME_FRAME(pins_shadows, true, false, true, false);
GAME_FRAME(pins_smooth_pins, true, false, false, true);
GAME_FRAME(pins_all, true, true, true, true);

}  // namespace

BENCHMARK_MAIN();
