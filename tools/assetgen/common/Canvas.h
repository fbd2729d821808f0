#pragma once
// A floating-point RGBA picture with anti-aliased shape painting, bilinear
// sampling and PNG output through the asset tool.
#include "common/Colour.h"
#include "common/Shapes.h"

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct Context;

enum class Wrap { None, X, Y, Both };

class Canvas {
 public:
  Canvas(int width, int height, Rgba fill = Rgba(0.0f, 0.0f, 0.0f, 1.0f));

  int Width() const { return _width; }
  int Height() const { return _height; }
  Rgba& At(int x, int y) { return _pixels[size_t(y) * size_t(_width) + size_t(x)]; }
  const Rgba& At(int x, int y) const { return _pixels[size_t(y) * size_t(_width) + size_t(x)]; }

  // Bilinear sample at continuous pixel coordinates (pixel centres at +0.5).
  Rgba Sample(float px, float py, Wrap wrap = Wrap::None) const;

  // Calls shader(x, y, colour) for every pixel, rows in parallel.
  void Shade(const std::function<void(int, int, Rgba&)>& shader);

  // Paints `color` where sdf < 0 inside `bounds`, with a one-pixel soft edge
  // (wider with `feather`). With wrap, shapes crossing an edge continue on
  // the opposite side, so tiling pictures stay seamless.
  void Fill(Box bounds, const Sdf& sdf, Rgba color, float feather = 1.0f, Wrap wrap = Wrap::None);
  // A soft halo: full strength inside, fading with exp(-d / radius) outside.
  void Glow(Box bounds, const Sdf& sdf, Rgba color, float radius, Wrap wrap = Wrap::None);
  // Multiplies colour by (1 - strength * shadow) where shadow fades over `radius`
  // outside the shape, offset by `offset`: a cheap drop shadow.
  void Shadow(Box bounds, const Sdf& sdf, Vec2 offset, float radius, float strength, Wrap wrap = Wrap::None);

  // Calls painter(pixel centre, pixel) for the pixels of `bounds` (one more
  // all round), those past an edge from the opposite side with wrap.
  void ForEachPixel(Box bounds, Wrap wrap, const std::function<void(Vec2, Rgba&)>& painter);

  // Averages blocks of `factor` x `factor` pixels.
  Canvas Downsampled(int factor) const;

  std::vector<uint8_t> Rgba8() const;
  // Writes "<assetPath>.png" under the context's output root.
  void Write(const Context& ctx, const std::string& assetPath) const;

 private:
  int _width;
  int _height;
  std::vector<Rgba> _pixels;
};

}  // namespace assetgen
