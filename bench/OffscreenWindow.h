#pragma once
// The offscreen GL window every drawing benchmark draws into (Mesa's
// llvmpipe here, no X server); the benchmark is skipped without one.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/platform/Window.h"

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

}  // namespace bench
