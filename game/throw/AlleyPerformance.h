#pragma once
#include "engine/Component.h"
#include "game/throw/QualityLadder.h"

namespace Pindrake {

class FPSCounter;

// The frame-rate guard: averages the counter's measurements five at a time
// and, when a window's average falls below `fpsThreshold`, fades the lane's
// reflection out a step every `_dimmerSpeed` seconds, then switches the
// mirror and the floor's polished layer off for the rest of the scene.
// Nothing is measured while the game is paused. Once the reflection is off,
// later windows move the picture along the quality ladder (smoothing, then
// the 3D resolution), down and back up. The player's Graphics choice can
// keep the full picture (nothing given up) or start at the fastest.
class AlleyPerformance : public engine::Component {
 public:
  static constexpr float kFadeStep = 0.01f;

  float fpsThreshold = 29.0f;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // After each of the counter's measurements.
  void PerformanceIssue();
  // One fade step; the last one switches the reflection off.
  void DisableReflection();

  bool disabled() const { return _disabled; }
  bool reflectionOff() const { return _reflectionOff; }
  const QualityLadder& ladder() const { return _ladder; }

 private:
  static constexpr int _timerThreshold = 4;

  // The mirror and the polished layer off for the rest of the scene.
  void SwitchReflectionOff();
  // Hands the ladder's step to the renderer (when there is one) and says so.
  void ApplyLadder();

  bool _disabled = false;
  bool _reflectionOff = false;
  GraphicsChoice _choice = GraphicsChoice::Automatic;
  QualityLadder _ladder;
  float _achievableSum = 0.0f;  // this window's achievable rates
  float _fpsAverage = 0.0f;  // the sum of this window's measurements
  int _timer = 0;            // measurements in this window
  float _dimmerSpeed = 0.5f;
};

}  // namespace Pindrake
