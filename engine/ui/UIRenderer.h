#pragma once
#include <memory>
#include <vector>

#include "engine/render/GpuDevice.h"
#include "engine/ui/DrawList.h"

namespace engine {
class Engine;
class Texture;
}

namespace engine::ui {

// Draws the stage's quads with OpenGL ES over the 3D picture: one batch per
// run of quads sharing a picture, pictures from the texture cache.
class UIRenderer {
 public:
  UIRenderer(Engine& engine, GpuDeviceRef device);
  ~UIRenderer();
  UIRenderer(const UIRenderer&) = delete;
  UIRenderer& operator=(const UIRenderer&) = delete;

  void Draw(const DrawList& list, float widthPoints, float heightPoints);
  bool ok() const { return _program != 0; }

 private:
  struct Vertex {
    float x, y, u, v;
    float r, g, b, a;
    float or_, og, ob, oa;
  };
  void Flush(unsigned texture, bool text, size_t first, size_t count);
  Engine& _engine;
  GpuDeviceRef _device;
  // The pictures drawn in the last kHoldSeconds: held here, so that the cache
  // never drops one that is on screen, nor one of a page hidden for a moment
  // (the in-game page while the ball rolls), and decodes it again when the
  // page comes back.
  static constexpr float kHoldSeconds = 15.0f;
  struct Held {
    std::shared_ptr<Texture> texture;
    float lastDrawn = 0.0f;  // unscaled seconds
  };
  void Hold(std::shared_ptr<Texture> texture, float now);
  std::vector<Held> _held;
  std::vector<Vertex> _vertices;  // kept between frames
  unsigned _program = 0, _vbo = 0, _vao = 0;
  int _uTexture = -1, _uTextMode = -1;
};

}  // namespace engine::ui
