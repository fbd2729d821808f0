// Frame time of the game's lane drawn offscreen at 540x960 (Mesa's llvmpipe
// here), from the bowler's and the pin-end camera, with the depth cues
// (multisampling, contact shadows, the smooth pin mesh) on and off one at a
// time, and the edge filter in place of multisampling: one whole engine frame,
// physics included, plus glFinish. And the alley and ball selection page with
// its 82 tiles, for comparison.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "bench/OffscreenWindow.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/MeshBuilders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "game/alleys/BowlingBallCoverFlow.h"
#include "game/alleys/ContactShadows.h"
#include "game/scenes/LaneBuilder.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/SelectionBuilder.h"
#include "game/throw/PinGeometry.h"

namespace {

using Smoothing = engine::Renderer::Smoothing;

struct Setup {
  bool pinView;
  Smoothing smoothing;
  bool shadows, smoothPins;
};

// An offscreen GL window and an engine drawing into it at its size.
struct Offscreen {
  std::unique_ptr<engine::Window> window;
  std::unique_ptr<engine::Engine> e;

  bool Open(benchmark::State& state, Smoothing smoothing) {
    window = bench::OpenOffscreenWindow(state);
    if (!window) return false;
    e = std::make_unique<engine::Engine>();
    e->assets.UseDefaultRoots();
    e->prefs.SetInt("numberOfPlayers", 1);
    bench::DrawInto(*e, *window).SetScreenSmoothing(smoothing);
    return true;
  }

  void Measure(benchmark::State& state) {
    for (int i = 0; i < 3; ++i) e->Frame(1.0f / 60.0f);
    glFinish();
    for (auto _ : state) {
      e->Frame(1.0f / 60.0f);
      glFinish();
    }
    auto& renderer = e->System<engine::Renderer>();
    state.counters["draws"] = renderer.drawCallsLastFrame();
    state.counters["samples"] = renderer.screenSamples();
    state.counters["edge_filter"] = renderer.screenSmoothing() == Smoothing::EdgeFilter;
    e.reset();  // the engine goes before its GL context
  }
};

void BM_GameFrame(benchmark::State& state, Setup setup) {
  Offscreen o;
  if (!o.Open(state, setup.smoothing)) return;
  auto& e = *o.e;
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
  o.Measure(state);
}

// The alley and ball page: both rows shown, all 82 tiles, the ball row
// gliding back and forth the whole time (arrow-key moves queued each frame).
void BM_SelectionFrame(benchmark::State& state) {
  Offscreen o;
  if (!o.Open(state, Smoothing::Multisample)) return;
  auto& e = *o.e;
  Pindrake::BowlingBallCoverFlow* balls = nullptr;
  e.RegisterScene("selection", [&balls](engine::Engine& engine) {
    auto* selection = Pindrake::BuildSelection(engine, glm::vec3(0.0f), true);
    for (auto* child : selection->children()) child->SetActive(true);
    balls = selection->children()[0]->GetComponent<Pindrake::BowlingBallCoverFlow>();
  });
  e.LoadSceneImmediately("selection");
  for (int i = 0; i < 3; ++i) e.Frame(1.0f / 60.0f);
  int frame = 0;
  // Turns the row one way for a second, then the other.
  struct Turner : engine::Component {
    Pindrake::BowlingBallCoverFlow* row = nullptr;
    int* frame = nullptr;
    void Update() override {
      if (++*frame % 15 == 0)
        row->SwipeResponse((*frame / 60) % 2 ? Pindrake::CoverFlow::SwipeDirectionCustom::Right
                                             : Pindrake::CoverFlow::SwipeDirectionCustom::Left);
    }
  };
  auto* turner = e.CreateObject("Turner")->AddComponent<Turner>();
  turner->row = balls;
  turner->frame = &frame;
  o.Measure(state);
}

#define GAME_FRAME(name, ...) \
  BENCHMARK_CAPTURE(BM_GameFrame, name, Setup{__VA_ARGS__})->Unit(benchmark::kMillisecond)->UseRealTime()
GAME_FRAME(bowler_plain, false, Smoothing::Off, false, false);
GAME_FRAME(bowler_all, false, Smoothing::Multisample, true, true);
GAME_FRAME(bowler_all_edge_filter, false, Smoothing::EdgeFilter, true, true);
GAME_FRAME(pins_plain, true, Smoothing::Off, false, false);
GAME_FRAME(pins_multisample, true, Smoothing::Multisample, false, false);
GAME_FRAME(pins_edge_filter, true, Smoothing::EdgeFilter, false, false);
GAME_FRAME(pins_shadows, true, Smoothing::Off, true, false);
GAME_FRAME(pins_smooth_pins, true, Smoothing::Off, false, true);
GAME_FRAME(pins_all, true, Smoothing::Multisample, true, true);
GAME_FRAME(pins_all_edge_filter, true, Smoothing::EdgeFilter, true, true);
BENCHMARK(BM_SelectionFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
