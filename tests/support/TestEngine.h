#pragma once
// A headless engine for tests: private preferences folder, assets from the
// build tree, the game's world scale, fixed 60 Hz frames.
#include <filesystem>
#include <string>

#include "engine/Engine.h"

namespace testing_support {

constexpr float kFrame = 1.0f / 60.0f;

std::filesystem::path MakeTempDir(const std::string& prefix);

class TestEngine {
 public:
  TestEngine();
  ~TestEngine();
  engine::Engine& operator*() { return engine; }
  engine::Engine* operator->() { return &engine; }

  void Frames(int count, float dt = kFrame);
  // Steps until `seconds` of simulated time have passed.
  void RunFor(float seconds, float dt = kFrame);
  template <class Pred> bool RunUntil(Pred pred, float maxSeconds, float dt = kFrame) {
    const float end = engine.time.unscaledTime + maxSeconds;
    while (engine.time.unscaledTime < end) {
      if (pred()) return true;
      engine.Frame(dt);
    }
    return pred();
  }

  std::filesystem::path prefsDir;
  engine::Engine engine;
};

}  // namespace testing_support
