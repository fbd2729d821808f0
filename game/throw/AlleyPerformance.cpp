#include "game/throw/AlleyPerformance.h"

#include <string>

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MirrorReflection.h"
#include "game/common/MessageNames.h"
#include "game/common/Tags.h"
#include "game/match/GameState.h"
#include "game/throw/FPSCounter.h"

namespace Pindrake {

namespace {
constexpr const char* kAlphaProperty = "_ReflectionAlpha";
}

void AlleyPerformance::Awake() { Receive(MessageNames::disableReflection, [this] { DisableReflection(); }); }

void AlleyPerformance::Start() { fpsThreshold = 29.0f; }

void AlleyPerformance::PerformanceIssue() {
  if (_disabled || IsGamePaused(engine())) return;
  auto* counter = GetComponent<FPSCounter>();
  if (!counter) return;
  ++_timer;
  _fpsAverage += counter->FramesPerSecond();
  if (_timer <= _timerThreshold) return;
  const float average = _fpsAverage / float(_timer);
  if (average < fpsThreshold) {
    engine().log.Info("AlleyPerformance: " + std::to_string(average) + " frames a second, below " +
                      std::to_string(fpsThreshold) + ": fading the reflection out");
    DisableReflection();
    InvokeRepeating(MessageNames::disableReflection, _dimmerSpeed, _dimmerSpeed);
  }
  _fpsAverage = 0.0f;
  _timer = 0;
}

void AlleyPerformance::DisableReflection() {
  _disabled = true;
  for (auto* floor : engine().FindGameObjectsWithTag(Tags::alleyFloor)) {
    auto* renderer = floor->GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->sharedMaterial) continue;
    engine::Material& material = *renderer->sharedMaterial;
    const float alpha = material.GetFloat(kAlphaProperty);
    if (alpha < 0.0f) {
      if (auto* mirror = floor->GetComponent<engine::MirrorReflection>()) mirror->SetEnabled(false);
      renderer->SetEnabled(false);
      CancelInvoke(MessageNames::disableReflection);
      engine().log.Info("AlleyPerformance: the reflection is off for this scene");
    } else {
      material.SetFloat(kAlphaProperty, alpha - kFadeStep);
    }
  }
}

}  // namespace Pindrake
