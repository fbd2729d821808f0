#pragma once
#include <string>

#include <glm/glm.hpp>

namespace engine {

// The 3D picture drawn at a fraction of the window's pixels and stretched back
// over it with bilinear filtering: on a software rasteriser the cost of a frame
// follows the pixels shaded, and the 2D pages, drawn after at full size, stay sharp.
class ScaledSceneTarget {
 public:
  ScaledSceneTarget() = default;
  ScaledSceneTarget(const ScaledSceneTarget&) = delete;
  ScaledSceneTarget& operator=(const ScaledSceneTarget&) = delete;

  // Makes sure the colour and depth buffers exist at `size`; false when GL
  // refused them (then the scene draws at full size). `error` says why the first time.
  bool Prepare(glm::ivec2 size, std::string& error);
  unsigned framebuffer() const { return _fbo; }
  glm::ivec2 size() const { return _size; }
  // Stretches the picture over `rect` (x, y, w, h) of the window's framebuffer.
  void Resolve(const glm::ivec4& rect);
  // Frees the GL objects; the context must still be current.
  void Release();

 private:
  glm::ivec2 _size{0};
  unsigned _fbo = 0, _colour = 0, _depth = 0;
  bool _failed = false;
};

}  // namespace engine
