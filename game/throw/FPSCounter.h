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

  void Start() override;
  void Update() override;

 private:
  float fps = 0.0f;
};

}  // namespace Pindrake
