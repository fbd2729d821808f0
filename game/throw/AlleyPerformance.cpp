/*
 * Trades picture quality for frame rate in two stages fed by the same window of measurements:
 * first the floor's reflection is faded away, and from then on each full window is judged by the
 * quality ladder. The fade advances through a repeating message that Awake ties to
 * DisableReflection. _disabled says a fade has begun and _reflectionOff that it has finished, and
 * together they decide which stage a measurement counts for.
 */
#include "game/throw/AlleyPerformance.h"

#include <cstdio>
#include <string>

#include "engine/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MirrorReflection.h"
#include "engine/render/Renderer.h"
#include "game/common/MessageNames.h"
#include "game/common/SaveDataTags.h"
#include "game/common/Tags.h"
#include "game/match/GameState.h"
#include "game/throw/FPSCounter.h"

namespace Pindrake {

namespace {
constexpr const char* kAlphaProperty = "_ReflectionAlpha";
}

void AlleyPerformance::Awake() { Receive(MessageNames::disableReflection, [this] { DisableReflection(); }); }

void AlleyPerformance::Start() {
  fpsThreshold = 29.0f;
  // A stored number that is neither Full nor Fast falls back to Automatic, so an unknown value
  // cannot reach the rest of the class.
  const int chosen = engine().prefs.GetInt(SaveDataTags::graphicsQuality, 0);
  _choice = chosen == int(GraphicsChoice::Full) || chosen == int(GraphicsChoice::Fast) ? GraphicsChoice(chosen)
                                                                                         : GraphicsChoice::Automatic;
  // Fast skips the fade. The ladder must be at its lowest step before ApplyLadder below hands the
  // level to the renderer.
  if (_choice == GraphicsChoice::Fast) {
    _disabled = true;
    SwitchReflectionOff();
    _ladder.GoToLowest();
  }
  ApplyLadder();
}

// Menus and the next lane start from the full picture.
void AlleyPerformance::OnDestroy() {
  if (auto* renderer = engine().FindSystem<engine::Renderer>()) {
    renderer->SetSmoothingAllowed(true);
    renderer->SetSceneScale(1.0f);
  }
}

void AlleyPerformance::ApplyLadder() {
  const QualityLadder::Level& level = _ladder.level();
  if (auto* renderer = engine().FindSystem<engine::Renderer>()) {
    renderer->SetSmoothingAllowed(level.smoothing);
    renderer->SetSceneScale(level.sceneScale);
  }
  // With nothing given up there is nothing to log. The fixed words "reflection off" hold because
  // the ladder moves only once the reflection is gone.
  if (_ladder.step() == 0 && !_reflectionOff) return;
  char said[128];
  std::snprintf(said, sizeof said, "Graphics: step %d of %d: reflection off, smoothing %s, 3D at %.1f of the window",
                _ladder.step() + 1, QualityLadder::kLowest + 1, level.smoothing ? "on" : "off", level.sceneScale);
  engine().log.Info(said);
}

void AlleyPerformance::PerformanceIssue() {
  if (_choice != GraphicsChoice::Automatic || IsGamePaused(engine())) return;
  // Dropping these measurements also keeps a second repeating fade from being started on top of
  // the first.
  if (_disabled && !_reflectionOff) return;  // the fade is under way
  auto* counter = GetComponent<FPSCounter>();
  if (!counter) return;
  ++_timer;
  _fpsAverage += counter->FramesPerSecond();
  _achievableSum += counter->AchievableFramesPerSecond();
  // The count was raised above, so 1 to 4 return here and the fifth closes the window; both sums
  // are then divided by 5.
  if (_timer <= _timerThreshold) return;
  const float average = _fpsAverage / float(_timer);
  const float achievable = _achievableSum / float(_timer);
  _fpsAverage = _achievableSum = 0.0f;
  _timer = 0;
  if (_reflectionOff) {
    if (_ladder.Judge(average, achievable)) ApplyLadder();
    return;
  }
  // Rates of 30, 28, 29, 28 and 27 average 28.4 and start the fade at a threshold of 29; an
  // average of exactly 29 does not.
  if (average < fpsThreshold) {
    engine().log.Info("AlleyPerformance: " + std::to_string(average) + " frames a second, below " +
                      std::to_string(fpsThreshold) + ": fading the reflection out");
    // The first step is taken at once and the rest follow every half second, so a strength of 0.2
    // takes roughly ten seconds to fade.
    DisableReflection();
    InvokeRepeating(MessageNames::disableReflection, _dimmerSpeed, _dimmerSpeed);
  }
}

void AlleyPerformance::SwitchReflectionOff() {
  for (auto* floor : engine().FindGameObjectsWithTag(Tags::alleyFloor)) {
    if (auto* mirror = floor->GetComponent<engine::MirrorReflection>()) mirror->SetEnabled(false);
    if (auto* renderer = floor->GetComponent<engine::MeshRenderer>()) renderer->SetEnabled(false);
  }
  // This can run more than once, since the fade calls it for a floor whose strength has run out;
  // the flag keeps the log to one line.
  if (!_reflectionOff) engine().log.Info("AlleyPerformance: the reflection is off for this scene");
  _reflectionOff = true;
}

void AlleyPerformance::DisableReflection() {
  _disabled = true;
  for (auto* floor : engine().FindGameObjectsWithTag(Tags::alleyFloor)) {
    auto* renderer = floor->GetComponent<engine::MeshRenderer>();
    if (!renderer || !renderer->sharedMaterial) continue;
    engine::Material& material = *renderer->sharedMaterial;
    const float alpha = material.GetFloat(kAlphaProperty);
    // The value is tested before it is lowered: 0.005 becomes -0.005 in one call, and only the
    // next call switches the reflection off and ends the repeats.
    if (alpha < 0.0f) {
      SwitchReflectionOff();
      CancelInvoke(MessageNames::disableReflection);
    } else {
      material.SetFloat(kAlphaProperty, alpha - kFadeStep);
    }
  }
}

}  // namespace Pindrake
