#pragma once

namespace engine {

// Game time. `time` and `deltaTime` are scaled by `timeScale`; inside a
// physics step `deltaTime` is the fixed step, as components expect.
struct Time {
  float time = 0.0f;             // scaled seconds since the program started
  float deltaTime = 0.0f;        // this frame's (or this physics step's) scaled time
  float unscaledTime = 0.0f;     // seconds since start, ignoring timeScale
  float unscaledDeltaTime = 0.0f;
  float fixedDeltaTime = 0.02f;  // the physics step
  float fixedTime = 0.0f;
  // How far this frame is into the next physics step, 0 to 1: drawing
  // places moving bodies that far between their last two physics poses.
  float fixedStepFraction = 0.0f;
  float timeScale = 1.0f;
  float maximumDeltaTime = 1.0f / 3.0f;  // longest frame the fixed loop catches up on
  long frameCount = 0;
  float timeSinceLevelLoad = 0.0f;
  bool inFixedStep = false;
  // Frames a second a real-time run holds itself to; 0 runs as fast as the
  // display lets it. Simulated runs keep their own fixed frame time.
  int targetFrameRate = 0;
  // Real seconds the last frame took to make and show, before any wait for the
  // target rate: what the machine could draw. 0 on simulated time.
  float lastFrameWorkSeconds = 0.0f;
  // Above 0, every frame of a real-time run is this long whatever the clock
  // says (a replay, which must step as the recorded game did).
  float forcedFrameTime = 0.0f;
  // Frames a real-time run steps without showing them before its next shown
  // one (a replay skipping ahead); whatever runs may set it back to 0.
  int unseenFrames = 0;
  bool frameUnseen = false;  // this frame is one of them: nothing draws it
};

}  // namespace engine
