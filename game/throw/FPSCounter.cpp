#include "game/throw/FPSCounter.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/throw/AlleyPerformance.h"
#include "game/throw/ForcedFrameRate.h"

namespace Pindrake {

void FPSCounter::Start() {
  engine().time.targetFrameRate = kTargetFrameRate;
  // The first measurement covers a whole period, not the one frame before it.
  nextUpdate = engine().time.time + 1.0f / updateRate;
}

void FPSCounter::Update() {
  ++frameCount;
  workSeconds += engine().time.lastFrameWorkSeconds;
  const float now = engine().time.time;
  if (now <= nextUpdate) return;
  nextUpdate = now + 1.0f / updateRate;
  fps = float(frameCount) * updateRate;
  achievable = workSeconds > 0.0f ? float(frameCount) / workSeconds : fps;
  if (auto* forced = engine().FindSystem<ForcedFrameRate>())
    if (auto reading = forced->Next()) {
      // A forced rate is what the machine could draw; the counter never sees more than the game asks for.
      achievable = *reading;
      fps = std::min(*reading, float(engine().time.targetFrameRate > 0 ? engine().time.targetFrameRate : *reading));
    }
  frameCount = 0;
  workSeconds = 0.0f;
  if (auto* guard = GetComponent<AlleyPerformance>()) guard->PerformanceIssue();
}

}  // namespace Pindrake
