#pragma once
#include "engine/Component.h"

namespace Pindrake {

// Measures the frame rate `updateRate` times a second of game time from the
// frames drawn since the last measurement, and hands each measurement to the
// frame-rate guard on its object. Asks the application for 30 frames a second.
class FPSCounter : public engine::Component {
 public:
  static constexpr int kTargetFrameRate = 30;

  int frameCount = 0;
  float nextUpdate = 0.0f;  // game time of the next measurement
  float updateRate = 2.0f;  // measurements per second

  float FramesPerSecond() const { return fps; }
  // The frames a second the machine could have drawn without waiting for the
  // target rate; the counted rate where frames are not timed (simulated time).
  float AchievableFramesPerSecond() const { return achievable; }

  void Start() override;
  void Update() override;

 private:
  float fps = 0.0f;
  float achievable = 0.0f;
  float workSeconds = 0.0f;  // real time the counted frames took
};

}  // namespace Pindrake
