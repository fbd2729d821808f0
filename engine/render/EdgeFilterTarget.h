#pragma once
#include <string>

#include <glm/glm.hpp>

namespace engine {

// Smooths stair-stepped edges after drawing, for a rasteriser on which
// multisampling doubles the frame (a software one): the screen cameras draw
// into a plain colour texture and depth buffer the size of the drawable, and
// one pass copies that into the window, blending each pixel on a contrasty
// edge towards its neighbour across the edge.
class EdgeFilterTarget {
 public:
  EdgeFilterTarget() = default;
  EdgeFilterTarget(const EdgeFilterTarget&) = delete;
  EdgeFilterTarget& operator=(const EdgeFilterTarget&) = delete;
  ~EdgeFilterTarget();

  // Makes sure the framebuffer and the filter exist at this size; false when
  // GL refused them (then cameras draw straight into the window). `error`
  // says why the first time.
  bool Prepare(glm::ivec2 size, std::string& error);
  unsigned framebuffer() const { return _fbo; }
  // Filters the picture in `rect` (x, y, w, h) into the window's framebuffer.
  void Resolve(const glm::ivec4& rect);
  // Frees the GL objects; the context must still be current.
  void Release();

 private:
  glm::ivec2 _size{0};
  unsigned _fbo = 0, _colour = 0, _depth = 0;
  unsigned _program = 0, _vao = 0;
  int _uColour = -1;
  bool _failed = false;
};

}  // namespace engine
