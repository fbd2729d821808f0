#pragma once
// The offscreen GL window every drawing benchmark draws into (Mesa's
// llvmpipe here, no X server); the benchmark is skipped without one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"

namespace bench {

inline auto OpenOffscreenWindow(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  engine::WindowOptions options;
  options.vsync = false;
  std::string error;
  auto window = engine::Window::Open(options, error);
  if (!window) state.SkipWithError(("no GL context: " + error).c_str());
  return window;
}

// Points the engine's screen and renderer at the whole of the window.
inline engine::Renderer& DrawInto(engine::Engine& e, const engine::Window& window) {
  auto& renderer = e.System<engine::Renderer>();
  const glm::ivec2 d = window.drawableSize();
  renderer.SetDrawableSize(d.x, d.y);
  renderer.SetScreenViewport(0, 0, d.x, d.y);
  e.screen.width = d.x;
  e.screen.height = d.y;
  return renderer;
}

}  // namespace bench
