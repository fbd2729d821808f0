#pragma once
#include "engine/Component.h"

namespace Pindrake {

class FPSCounter;

// The frame-rate guard: averages the counter's measurements five at a time
// and, when a window's average falls below `fpsThreshold`, fades the lane's
// reflection out a step every `_dimmerSpeed` seconds, then switches the
// mirror and the floor's polished layer off for the rest of the scene.
// Nothing is measured while the game is paused.
class AlleyPerformance : public engine::Component {
 public:
  static constexpr float kFadeStep = 0.01f;

  float fpsThreshold = 29.0f;

  void Awake() override;
  void Start() override;

  // After each of the counter's measurements.
  void PerformanceIssue();
  // One fade step; the last one switches the reflection off.
  void DisableReflection();

  bool disabled() const { return _disabled; }

 private:
  static constexpr int _timerThreshold = 4;

  bool _disabled = false;
  float _fpsAverage = 0.0f;  // the sum of this window's measurements
  int _timer = 0;            // measurements in this window
  float _dimmerSpeed = 0.5f;
};

}  // namespace Pindrake
