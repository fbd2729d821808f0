#pragma once
#include <memory>

namespace engine {

// Liveness of the GL context that GPU objects were made in. Meshes and
// textures hold it so that, once the renderer has let the context go, their
// destructors make no GL calls.
struct GpuDevice {
  bool alive = true;
};

using GpuDeviceRef = std::shared_ptr<GpuDevice>;

inline bool IsAlive(const GpuDeviceRef& device) { return device && device->alive; }

}  // namespace engine
