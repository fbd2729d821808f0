#pragma once

namespace engine {

// A service the engine drives at fixed points of the frame (physics, tweens,
// rendering, audio). Systems outlive scenes; they are created on first use.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void FixedStep(float /*dt*/) {}   // after the components' FixedUpdate
  virtual void AfterRoutines(float /*dt*/) {}  // tweens and the like, before LateUpdate
  virtual void Render() {}
  virtual void EndOfFrame() {}
  virtual void SceneUnloading() {}
};

}  // namespace engine
