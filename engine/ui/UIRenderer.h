#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/render/GpuDevice.h"
#include "engine/ui/DrawList.h"

namespace engine {
class Engine;
class Texture;
}

namespace engine::ui {

// Draws the stage's quads with OpenGL ES over the 3D picture, pictures from
// the texture cache. Quads of one picture go in one draw wherever the order
// allows it: a quad may be drawn earlier than listed past quads it does not
// overlap, so the picture is the same as drawing them one by one (a pin
// indicator's ten circles and ten numbers are two draws, not twenty).
class UIRenderer {
 public:
  UIRenderer(Engine& engine, GpuDeviceRef device);
  ~UIRenderer();
  UIRenderer(const UIRenderer&) = delete;
  UIRenderer& operator=(const UIRenderer&) = delete;

  void Draw(const DrawList& list, float widthPoints, float heightPoints);
  bool ok() const { return _program != 0; }
  int drawsLastFrame() const { return _draws; }

 private:
  struct Vertex {
    float x, y, u, v;
    float r, g, b, a;
    float or_, og, ob, oa;
  };
  void Flush(unsigned texture, bool text, size_t first, size_t count);
  // Fills _batchOf (a batch per quad, batches in drawing order; _highestBatch
  // the latest of them up to each quad) and _order (the quads batch by batch,
  // in list order within each); returns the batch count.
  size_t Batch(const DrawList& list);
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
  // Kept between frames, so a steady page allocates nothing.
  std::vector<Vertex> _vertices;
  static constexpr size_t kLookBack = 256;
  std::vector<size_t> _batchOf, _highestBatch, _order, _batchStart;
  struct BatchKey {
    std::string_view texture;
    bool text;
  };
  std::vector<BatchKey> _batchKeys;
  std::vector<glm::vec4> _bounds;  // each quad's box: min x, min y, max x, max y
  int _draws = 0;
  unsigned _program = 0, _vbo = 0, _vao = 0;
  int _uTexture = -1, _uTextMode = -1;
};

}  // namespace engine::ui
