#include "app/Runner.h"

#include <cstdio>

#include "engine/Engine.h"

namespace app {

int RunWindowed(engine::Engine& engine, const Options& options, engine::ScriptedInput* script) {
  // The window backend is not in yet: fall back to a headless run so scripts still play.
  std::fprintf(stderr, "pindrake: window not available in this build; running headless\n");
  return RunHeadless(engine, options, script);
}

}  // namespace app
