#include "app/Runner.h"

#include "engine/Engine.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/StopSignals.h"

namespace app {

namespace {
// Without --frames: stop this long after the script's last event, or after this
// many frames when there is no script.
constexpr float kScriptTailSeconds = 2.0f;
constexpr long kDefaultHeadlessFrames = 300;
}  // namespace

int RunHeadless(engine::Engine& engine, const Options& options, engine::ScriptedInput* script,
                const std::function<void()>& afterFrame) {
  long frames = 0;
  while (!engine.quitRequested() && !engine::StopSignal()) {
    if (options.frames > 0 && frames >= options.frames) break;
    if (options.frames < 0) {
      if (!script && frames >= kDefaultHeadlessFrames) break;
      if (script && script->finished() && !script->quitTime() &&
          engine.time.unscaledTime > script->endTime() + kScriptTailSeconds)
        break;
    }
    if (script) {
      script->Pump(engine.input, engine.time.unscaledTime + kHeadlessFrameTime);
      if (script->quitTime() && engine.time.unscaledTime >= *script->quitTime()) break;
    }
    engine.Frame(kHeadlessFrameTime);
    if (afterFrame) afterFrame();
    ++frames;
  }
  return 0;
}

}  // namespace app
