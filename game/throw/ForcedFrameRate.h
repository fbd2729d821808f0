#pragma once
#include <optional>
#include <vector>

#include "engine/EngineSystem.h"

namespace engine {
class Engine;
}

namespace Pindrake {

// Frame rates the frame-rate counter reports instead of the frames it counts,
// so the guard can be driven from a test or the command line: handed out in
// turn, from the first again after the last. Each scene starts from the first.
class ForcedFrameRate : public engine::EngineSystem {
 public:
  explicit ForcedFrameRate(engine::Engine&) {}

  std::vector<float> readings;  // empty: nothing forced

  // The next reading, or nothing when none are forced.
  std::optional<float> Next();
  void SceneUnloading() override { _next = 0; }

 private:
  size_t _next = 0;
};

}  // namespace Pindrake
