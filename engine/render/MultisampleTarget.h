#pragma once
#include <glm/glm.hpp>

namespace engine {

// A multisampled colour and depth framebuffer the size of the drawable, for
// when the window's own framebuffer does not smooth edges: offscreen surfaces
// report samples yet draw aliased, and some drivers refuse multisampled
// windows. Cameras that draw to the screen draw here; the result is resolved
// into the window's framebuffer before the overlays.
class MultisampleTarget {
 public:
  MultisampleTarget() = default;
  MultisampleTarget(const MultisampleTarget&) = delete;
  MultisampleTarget& operator=(const MultisampleTarget&) = delete;
  ~MultisampleTarget();

  // Samples wanted; 0 or 1 turns it off. Clamped to what the driver offers.
  // Call Release() first when the framebuffer exists.
  void SetSamples(int samples) {
    _wanted = samples;
    _failed = false;
  }
  int samples() const { return _samples; }
  int wanted() const { return _wanted; }

  // Makes sure the framebuffer exists at this size; false when it cannot
  // (no samples wanted, the window is multisampled itself, or GL refused).
  bool Prepare(glm::ivec2 size);
  // The framebuffer screen cameras draw into, 0 when not prepared.
  unsigned framebuffer() const { return _fbo; }
  // Copies the samples in `rect` (x, y, w, h) into the window's framebuffer.
  // A resolve the driver refuses turns multisampling off for good.
  void Resolve(const glm::ivec4& rect);
  // Frees the GL objects; the context must still be current.
  void Release();

 private:
  int _wanted = 4;
  int _samples = 0;
  glm::ivec2 _size{0};
  unsigned _fbo = 0, _colour = 0, _depth = 0;
  bool _failed = false;
};

}  // namespace engine
