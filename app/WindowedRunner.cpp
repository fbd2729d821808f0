#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Runner.h"
#include "app/WindowMemory.h"
#include "engine/Engine.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/SdlInput.h"
#include "engine/platform/StopSignals.h"
#include "engine/platform/UrlOpener.h"
#include "engine/platform/Window.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/GL.h"
#include "engine/render/Renderer.h"

namespace app {

namespace {

// A stall (a debugger, a dragged window) must not fling the simulation forward.
constexpr float kMaxFrameTime = 0.1f;

void Layout(engine::Engine& engine, engine::Window& window, engine::Renderer& renderer, engine::SdlInput& input,
            const Options& options) {
  const glm::ivec2 drawable = window.drawableSize();
  const glm::ivec4 viewport = engine::FitAspect(drawable, {options.width, options.height});
  renderer.SetDrawableSize(drawable.x, drawable.y);
  renderer.SetScreenViewport(viewport.x, viewport.y, viewport.z, viewport.w);
  input.SetViewport(drawable, viewport);
  engine.screen.width = viewport.z;
  engine.screen.height = viewport.w;
  const glm::ivec2 points = window.size();
  if (points.x > 0) engine.screen.dpi = 160.0f * float(drawable.x) / float(points.x);
}

// Sleeps out what is left of a frame begun at `start` when the game asked for a frame rate.
void HoldFrameRate(int framesPerSecond, Uint64 start, double frequency) {
  if (framesPerSecond <= 0) return;
  const double left = 1.0 / framesPerSecond - double(SDL_GetPerformanceCounter() - start) / frequency;
  if (left > 0.001) SDL_Delay(Uint32(left * 1000.0));
}

int RunRealTime(engine::Engine& engine, const Options& options, engine::ScriptedInput* script, engine::Window& window,
                engine::Renderer& renderer, engine::SdlInput& input, engine::Image* lastFrame) {
  const double frequency = double(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  long frames = 0;
  while (!engine.quitRequested() && !engine::StopSignal()) {
    if (options.frames > 0 && frames >= options.frames) break;
    bool quit = false;
    for (SDL_Event e; SDL_PollEvent(&e);) {
      switch (input.Handle(e, engine.input)) {
        case engine::SdlInput::Result::Quit: quit = true; break;
        case engine::SdlInput::Result::Resized: Layout(engine, window, renderer, input, options); break;
        case engine::SdlInput::Result::None: break;
      }
    }
    if (quit) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    // A replay steps the frames its game was recorded in.
    const float forced = engine.time.forcedFrameTime;
    const float dt = forced > 0.0f ? forced : std::clamp(float(double(now - last) / frequency), 0.0f, kMaxFrameTime);
    last = now;
    if (script) {
      script->Pump(engine.input, engine.time.unscaledTime + dt);
      if (script->quitTime() && engine.time.unscaledTime >= *script->quitTime()) break;
    }
    // Skipping ahead: frames stepped, not shown.
    while (engine.time.unseenFrames > 0 && !engine.quitRequested()) {
      --engine.time.unseenFrames;
      engine.time.frameUnseen = true;
      engine.Frame(dt);
      engine.time.frameUnseen = false;
    }
    engine.Frame(dt);
    ++frames;
    if (engine.input.GetKeyDown(engine::Key::F11)) {
      window.SetFullScreen(!window.fullScreen());
      Layout(engine, window, renderer, input, options);
    }
    // The back buffer is gone after the swap, and a window can close any time.
    if (lastFrame) *lastFrame = renderer.ReadPixels();
    window.Swap();
    engine.time.lastFrameWorkSeconds = float(double(SDL_GetPerformanceCounter() - now) / frequency);
    HoldFrameRate(engine.time.targetFrameRate, now, frequency);
  }
  return 0;
}

}  // namespace

namespace {
bool Set(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}
// The largest picture the driver can draw into and smooth: its viewport and renderbuffer limits.
glm::ivec2 LargestDrawable() {
  GLint viewport[2] = {0, 0}, renderbuffer = 0;
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbuffer);
  if (renderbuffer <= 0) renderbuffer = std::max(viewport[0], viewport[1]);
  return {std::min(viewport[0], renderbuffer), std::min(viewport[1], renderbuffer)};
}
bool OffscreenDriver() {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  const std::string d = driver ? driver : "";
  return d == "offscreen" || d == "dummy";
}
}  // namespace

int RunWindowed(engine::Engine& engine, const Options& options, engine::ScriptedInput* script) {
  // A headless screenshot needs GL but no display.
  if (options.headless && !Set("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
#ifdef __linux__
  // Asked to play with nowhere to show it: SDL would fall back to drawing
  // offscreen and the run would end unseen, as if it had worked.
  if (!options.headless && options.screenshot.empty() && !Set("SDL_VIDEODRIVER") && !Set("DISPLAY") &&
      !Set("WAYLAND_DISPLAY")) {
    std::fprintf(stderr, "pindrake: no display found; run with --headless or set DISPLAY\n");
    return 1;
  }
#endif
  engine::SdlInput::ConfigureHints();
  // A window someone watches opens as it was last left; runs that make
  // pictures keep the size they were asked for.
  Options shown = options;
  const bool watched = !options.headless && options.screenshot.empty() && !OffscreenDriver();
  engine::WindowOptions windowOptions;
  windowOptions.fullScreen = watched && WindowMemory::Recall(engine.prefs, shown);
  windowOptions.width = shown.width;
  windowOptions.height = shown.height;
  std::string error;
  auto window = engine::Window::Open(windowOptions, error);
  if (!window) {
    std::fprintf(stderr, "pindrake: %s\n", error.c_str());
    return 1;
  }
  if (const glm::ivec2 largest = LargestDrawable(); shown.width > largest.x || shown.height > largest.y) {
    std::fprintf(stderr, "pindrake: a %dx%d window is larger than the graphics driver draws (%dx%d at most)\n",
                 shown.width, shown.height, largest.x, largest.y);
    return 2;
  }
  auto& renderer = engine.System<engine::Renderer>();
  engine::SdlInput input;
  // Runs nobody watches stay deterministic: a pad on the desk must not steer them.
  if (watched && !input.OpenPads()) engine.log.Warning(std::string("Game controllers unavailable: ") + SDL_GetError());
  Layout(engine, *window, renderer, input, shown);

  const bool wantShot = !options.screenshot.empty();
  engine::Image lastFrame;
  int code;
  if (options.headless || window->offscreen()) {
    // Nobody watches: simulated time, so the pictures are the same every run.
    // Nothing shows the frames either: each is finished before the next, or
    // the software rasteriser queues them up without end.
    code = RunHeadless(engine, options, script, [] { glFinish(); });
    if (wantShot) lastFrame = renderer.ReadPixels();
  } else {
    // Only a window someone watches gets sound; headless runs record what would play.
    engine.System<engine::AudioSystem>().OpenDevice();
    // Likewise only a watched window hands links to the browser or mail program.
    engine.System<engine::UrlOpener>().SetLaunching(true);
    code = RunRealTime(engine, shown, script, *window, renderer, input, wantShot ? &lastFrame : nullptr);
    if (watched) WindowMemory::Remember(engine.prefs, window->windowedSize(), window->fullScreen());
  }
  if (wantShot && code == 0 && !lastFrame.SavePng(options.screenshot, error)) {
    std::fprintf(stderr, "pindrake: screenshot: %s\n", error.c_str());
    code = 1;
  }
  renderer.ReleaseGpu();
  window.reset();
  return code;
}

}  // namespace app
