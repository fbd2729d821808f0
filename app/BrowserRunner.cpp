// The browser's frame loop: each animation frame the page gets is one engine
// frame. Runs with a script take simulated time, as headless runs do, so the
// same seed and script bowl the same game on every page load.
#include <SDL2/SDL.h>
#include <SDL_mixer.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/Runner.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/Window.h"
#include "engine/platform/browser/BrowserPage.h"
#include "engine/render/Renderer.h"

namespace app {

namespace {

// A tab brought back after a while must not fling the simulation forward.
constexpr float kMaxFrameTime = 0.1f;

struct BrowserRun {
  std::unique_ptr<engine::Engine> engine;
  Options options;
  std::unique_ptr<engine::ScriptedInput> script;
  std::unique_ptr<engine::Window> window;
  engine::SdlInput input;
  double lastMs = 0.0;
  bool backPending = false;
  bool backHeld = false;
};

// The page outlives main(): the run lives as long as the page does.
BrowserRun* gRun = nullptr;

void Layout(BrowserRun& run) {
  // The page's canvas is the game's whole screen; the 2D stage fits any shape.
  const glm::ivec2 drawable = run.window->drawableSize();
  auto& renderer = run.engine->System<engine::Renderer>();
  renderer.SetDrawableSize(drawable.x, drawable.y);
  renderer.SetScreenViewport(0, 0, drawable.x, drawable.y);
  run.input.SetViewport(drawable, {0, 0, drawable.x, drawable.y});
  run.engine->screen.width = drawable.x;
  run.engine->screen.height = drawable.y;
  run.engine->screen.dpi = 160.0f * float(emscripten_get_device_pixel_ratio());
}

void Stop(BrowserRun& run, const std::string& why) {
  emscripten_cancel_main_loop();
  run.engine->Shutdown();
  engine::BrowserPage::Ended(why);
}

void PushKey(engine::Engine& engine, engine::Key key, bool down) {
  engine::InputEvent e{down ? engine::InputEvent::Type::KeyDown : engine::InputEvent::Type::KeyUp};
  e.key = key;
  engine.input.Push(e);
}

void Frame(void*) {
  BrowserRun& run = *gRun;
  engine::Engine& engine = *run.engine;
  for (SDL_Event e; SDL_PollEvent(&e);) {
    if (run.input.Handle(e, engine.input) == engine::SdlInput::Result::Resized) Layout(run);
  }
  // The back gesture is a press of the back key, released the frame after.
  if (run.backHeld) {
    PushKey(engine, engine::Key::Escape, false);
    run.backHeld = false;
  } else if (run.backPending) {
    PushKey(engine, engine::Key::Escape, true);
    run.backPending = false;
    run.backHeld = true;
  }
  const double nowMs = emscripten_get_now();
  float dt = std::clamp(float((nowMs - run.lastMs) / 1000.0), 0.0f, kMaxFrameTime);
  run.lastMs = nowMs;
  if (run.script) {
    dt = kHeadlessFrameTime;
    run.script->Pump(engine.input, engine.time.unscaledTime + dt);
    if (run.script->quitTime() && engine.time.unscaledTime >= *run.script->quitTime()) return Stop(run, "script");
  }
  engine.Frame(dt);
  run.window->Swap();
  if (engine.quitRequested()) Stop(run, "quit");
}

}  // namespace

void PrepareBrowser(engine::Engine& engine) {
  engine::BrowserPage::AttachSaves(engine);
  engine.device.keyboard = !engine::BrowserPage::TouchOnly();
}

void RunBrowser(std::unique_ptr<engine::Engine> engine, const Options& options,
                std::unique_ptr<engine::ScriptedInput> script) {
  engine::SdlInput::ConfigureHints();
  engine::WindowOptions windowOptions;
  windowOptions.width = options.width;
  windowOptions.height = options.height;
  std::string error;
  auto window = engine::Window::Open(windowOptions, error);
  if (!window) {
    std::fprintf(stderr, "pindrake: %s\n", error.c_str());
    engine::BrowserPage::Ended("failed: " + error);
    return;
  }
  gRun = new BrowserRun{std::move(engine), options, std::move(script), std::move(window), {}};
  Layout(*gRun);
  // A scripted run stays deterministic: a pad the visitor holds must not steer it.
  if (!gRun->script) gRun->input.OpenPads();
  gRun->engine->System<engine::AudioSystem>().OpenDevice();
  gRun->engine->System<engine::UrlOpener>().SetLaunching(true);
  gRun->lastMs = emscripten_get_now();
  // The browser calls Frame at each animation frame; main() is left for good.
  emscripten_set_main_loop_arg(Frame, nullptr, 0, true);
}

}  // namespace app

// Called by the page.
extern "C" {

EMSCRIPTEN_KEEPALIVE void PindrakeBack() {
  if (app::gRun) app::gRun->backPending = true;
}

// The page resumed the audio after the first touch: the mixer's state, for the log.
EMSCRIPTEN_KEEPALIVE void PindrakeAudioUnlocked(const char* contextState) {
  if (!app::gRun) return;
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  const bool open = Mix_QuerySpec(&frequency, &format, &channels) != 0;
  app::gRun->engine->log.Info(
      std::string("audio: unlocked by the first touch; context ") + contextState + "; mixer " +
      (open ? "open at " + std::to_string(frequency) + " Hz, " + std::to_string(channels) + " channels" : "closed") +
      "; music " + (Mix_PlayingMusic() ? "playing" : "silent"));
}
}
