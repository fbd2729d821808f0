/*
 * Paints distance-field shapes into a row-major buffer of float colours and turns the result into
 * 8-bit PNG data. Fill, Glow and Shadow each widen the caller's box by the reach of their effect,
 * walk it through ForEachPixel on the calling thread and blend by the distance at the pixel
 * centre. Shade instead spreads rows over threads, so its shader must cope with concurrent calls.
 * Colour channels are not limited to 0..1 until Rgba8 converts them for Write.
 */
#include "common/Canvas.h"

#include "Generator.h"
#include "common/ParallelFor.h"

namespace assetgen {

namespace {
int WrapIndex(int i, int n) {
  // The % operator keeps the sign of i, so with n = 8 an index of -1 gives -1 here and 7 after the
  // correction.
  const int m = i % n;
  return m < 0 ? m + n : m;
}
bool WrapsX(Wrap w) { return w == Wrap::X || w == Wrap::Both; }
bool WrapsY(Wrap w) { return w == Wrap::Y || w == Wrap::Both; }
}  // namespace

Canvas::Canvas(int width, int height, Rgba fill)
    : _width(width), _height(height), _pixels(size_t(width) * size_t(height), fill) {}

Rgba Canvas::Sample(float px, float py, Wrap wrap) const {
  // Centres lie at +0.5, so px = 2.5 becomes column 2 with tx = 0 and returns that pixel
  // unblended.
  const float fx = px - 0.5f, fy = py - 0.5f;
  const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
  const float tx = fx - float(x0), ty = fy - float(y0);
  auto fetch = [&](int x, int y) -> const Rgba& {
    x = WrapsX(wrap) ? WrapIndex(x, _width) : std::clamp(x, 0, _width - 1);
    y = WrapsY(wrap) ? WrapIndex(y, _height) : std::clamp(y, 0, _height - 1);
    return At(x, y);
  };
  const Rgba top = Mix(fetch(x0, y0), fetch(x0 + 1, y0), tx);
  const Rgba bottom = Mix(fetch(x0, y0 + 1), fetch(x0 + 1, y0 + 1), tx);
  return Mix(top, bottom, ty);
}

void Canvas::Shade(const std::function<void(int, int, Rgba&)>& shader) {
  ParallelFor(size_t(_height), [&](size_t row) {
    const int y = int(row);
    for (int x = 0; x < _width; ++x) shader(x, y, At(x, y));
  });
}

void Canvas::ForEachPixel(Box bounds, Wrap wrap, const std::function<void(Vec2, Rgba&)>& painter) {
  int x0 = int(std::floor(bounds.x0)) - 1, x1 = int(std::ceil(bounds.x1)) + 1;
  int y0 = int(std::floor(bounds.y0)) - 1, y1 = int(std::ceil(bounds.y1)) + 1;
  if (!WrapsX(wrap)) {
    x0 = std::max(x0, 0);
    x1 = std::min(x1, _width - 1);
  } else {
    // Stops after one full width so that no column is painted twice: with _width = 8 and x0 = -3,
    // x1 is at most 4, and columns -3..4 wrap onto 5, 6, 7, 0..4.
    x1 = std::min(x1, x0 + _width - 1);
  }
  if (!WrapsY(wrap)) {
    y0 = std::max(y0, 0);
    y1 = std::min(y1, _height - 1);
  } else {
    y1 = std::min(y1, y0 + _height - 1);
  }
  for (int y = y0; y <= y1; ++y) {
    const int wy = WrapIndex(y, _height);
    // The painter gets the unwrapped position, which keeps distances continuous across the seam,
    // while the colour it changes is the wrapped pixel.
    for (int x = x0; x <= x1; ++x) painter(Vec2(float(x) + 0.5f, float(y) + 0.5f), At(WrapIndex(x, _width), wy));
  }
}

void Canvas::Fill(Box bounds, const Sdf& sdf, Rgba color, float feather, Wrap wrap) {
  ForEachPixel(bounds.Grow(feather), wrap, [&](Vec2 p, Rgba& c) {
    // With feather = 1, coverage is 1 from half a pixel inside, 0.5 on the edge and 0 from half a
    // pixel outside. The feather is a divisor, so it must be above zero.
    const float coverage = Clamp01(0.5f - sdf(p) / feather);
    if (coverage > 0.0f) c = Over(c, color, coverage);
  });
}

void Canvas::Glow(Box bounds, const Sdf& sdf, Rgba color, float radius, Wrap wrap) {
  // At six radii exp(-6) is about 0.0025, below the 0.003 cut-off, so the box does not clip the
  // halo as long as `bounds` encloses the shape.
  ForEachPixel(bounds.Grow(radius * 6.0f), wrap, [&](Vec2 p, Rgba& c) {
    const float d = sdf(p);
    const float strength = d <= 0.0f ? 1.0f : std::exp(-d / radius);
    if (strength > 0.003f) c = Over(c, color, strength);
  });
}

void Canvas::Shadow(Box bounds, const Sdf& sdf, Vec2 offset, float radius, float strength, Wrap wrap) {
  Box shifted{bounds.x0 + offset.x, bounds.y0 + offset.y, bounds.x1 + offset.x, bounds.y1 + offset.y};
  ForEachPixel(shifted.Grow(radius * 2.0f), wrap, [&](Vec2 p, Rgba& c) {
    const float d = sdf(p - offset);
    // The fade is centred on the shifted edge: strength / 2 at d = 0, full strength from `radius`
    // inside and nothing from `radius` outside.
    const float s = strength * (1.0f - Smoothstep(-radius, radius, d));
    c = Rgba(Vec3(c) * (1.0f - s), c.a);
  });
}

Canvas Canvas::Downsampled(int factor) const {
  // Integer division drops leftover pixels at the right and bottom: a width of 10 with factor 4
  // gives 2 columns, made from the first 8.
  Canvas out(_width / factor, _height / factor);
  for (int y = 0; y < out._height; ++y)
    for (int x = 0; x < out._width; ++x) {
      Rgba sum(0.0f);
      for (int j = 0; j < factor; ++j)
        for (int i = 0; i < factor; ++i) sum += At(x * factor + i, y * factor + j);
      out.At(x, y) = sum / float(factor * factor);
    }
  return out;
}

std::vector<uint8_t> Canvas::Rgba8() const {
  std::vector<uint8_t> out(_pixels.size() * 4);
  for (size_t i = 0; i < _pixels.size(); ++i)
    for (int c = 0; c < 4; ++c) out[i * 4 + size_t(c)] = uint8_t(std::lround(Clamp01(_pixels[i][c]) * 255.0f));
  return out;
}

void Canvas::Write(const Context& ctx, const std::string& assetPath) const {
  WritePng(ctx.Prepare(assetPath + ".png"), _width, _height, Rgba8());
}

}  // namespace assetgen
