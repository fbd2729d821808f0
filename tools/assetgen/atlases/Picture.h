#pragma once
// One atlas element being drawn: RGBA pixels with shapes composited over
// each other, anti-aliased by coverage from the signed distance. Drawing
// happens in points; `scale` pixels make one point, so the same drawing code
// renders every resolution natively. The pixels, premultiplied so that
// layers composite without fringes, live on a Canvas.
#include "Paint.h"
#include "common/Canvas.h"
#include "common/Shapes.h"

#include <cstdint>
#include <vector>

namespace assetgen::atlases {

// How a fill is laid on.
struct Brush {
  float opacity = 1.0f;
  // Extra edge width in points, for blurred shapes (shadows, glows).
  float softness = 0.0f;
  // Painting stays inside this shape, with a crisp anti-aliased edge.
  const Sdf* clip = nullptr;
};

class Picture {
 public:
  Picture(int widthPoints, int heightPoints, int scale);

  int width() const { return _premultiplied.Width(); }
  int height() const { return _premultiplied.Height(); }
  int scale() const { return _scale; }
  // Size in points, or the design size once one is set.
  Vec2 size() const { return _designSize; }
  Vec2 centre() const { return _corner + size() * 0.5f; }

  // Lets art drawn for `designSize` points fill this picture: later drawing
  // is scaled uniformly to fit and centred.
  void UseDesignSize(Vec2 designSize);
  // The same for a window of the design: the part of it `size` points across
  // from `corner` fills the picture (an icon cut from a portrait).
  void UseDesignArea(Vec2 corner, Vec2 size);
  // Keeps all later painting inside `shape` (design points), edge anti-aliased.
  void ClipTo(Sdf shape) { _clip = std::move(shape); }

  // Paints `paint` over what is there, where `shape` is negative.
  void Fill(const Sdf& shape, const Paint& paint, const Brush& brush);
  void Fill(const Sdf& shape, const Paint& paint) { Fill(shape, paint, Brush{}); }
  void Fill(const Sdf& shape, Rgba colour, const Brush& brush = {}) { Fill(shape, Solid(colour), brush); }

  // Straight alpha, 0..1.
  Rgba At(int x, int y) const;
  // Straight alpha, 8 bits per channel, top row first.
  std::vector<uint8_t> Rgba8() const;

 private:
  int _scale;
  Vec2 _designSize;
  float _zoom = 1.0f;        // picture points per design point
  Vec2 _origin{0.0f, 0.0f};  // where the design's origin lies, in picture points
  Vec2 _corner{0.0f, 0.0f};  // the design point at the window's top left
  Sdf _clip;
  Canvas _premultiplied;
};

}  // namespace assetgen::atlases
