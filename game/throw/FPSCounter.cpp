#include "game/throw/FPSCounter.h"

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
  const float now = engine().time.time;
  if (now <= nextUpdate) return;
  nextUpdate = now + 1.0f / updateRate;
  fps = float(frameCount) * updateRate;
  if (auto* forced = engine().FindSystem<ForcedFrameRate>())
    if (auto reading = forced->Next()) fps = *reading;
  frameCount = 0;
  if (auto* guard = GetComponent<AlleyPerformance>()) guard->PerformanceIssue();
}

}  // namespace Pindrake
