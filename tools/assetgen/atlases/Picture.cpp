/*
 * Composites distance-field shapes onto a premultiplied canvas. UseDesignSize and UseDesignArea
 * set the mapping from pixels to design points that Fill applies, so they must come before the
 * fills they should affect. Reading pixels back divides the alpha out again.
 */
#include "Picture.h"

#include <algorithm>
#include <cmath>

namespace assetgen::atlases {

Picture::Picture(int widthPoints, int heightPoints, int scale)
    : _scale(scale), _designSize(float(widthPoints), float(heightPoints)),
      _premultiplied(widthPoints * scale, heightPoints * scale, Rgba(0.0f)) {}

void Picture::UseDesignSize(Vec2 designSize) { UseDesignArea({0.0f, 0.0f}, designSize); }

void Picture::UseDesignArea(Vec2 corner, Vec2 size) {
  const Vec2 actual = Vec2(float(width()), float(height())) / float(_scale);
  // The smaller ratio makes the whole window fit: a 200 by 100 design in a 100 by 100 point
  // picture gets zoom 0.5 and 25 points spare above and below.
  _zoom = std::min(actual.x / size.x, actual.y / size.y);
  _origin = (actual - size * _zoom) * 0.5f - corner * _zoom;
  _designSize = size;
  _corner = corner;
}

void Picture::Fill(const Sdf& shape, const Paint& paint, const Brush& brush) {
  // Distances are measured in design points; one pixel is this many of them.
  const float pixel = 1.0f / (float(_scale) * _zoom);
  const float softness = brush.softness;
  const float edge = pixel + softness;
  const Box everything{0.0f, 0.0f, float(width()), float(height())};
  _premultiplied.ForEachPixel(everything, Wrap::None, [&](Vec2 pixelCentre, Rgba& dst) {
    // Inverts picture = design * zoom + origin, so shapes, clips and paints are all asked in
    // design points.
    const Vec2 p = (pixelCentre / float(_scale) - _origin) / _zoom;
    const float d = shape(p);
    if (d >= edge) return;
    // A box filter over one pixel is linear in the distance; blurred edges ease in and out.
    float coverage = softness > 0.0f ? 1.0f - Smoothstep(-0.5f * edge, 0.5f * edge, d) : Clamp01(0.5f - d / edge);
    if (brush.clip) coverage *= Clamp01(0.5f - (*brush.clip)(p) / pixel);
    if (_clip) coverage *= Clamp01(0.5f - _clip(p) / pixel);
    if (coverage <= 0.0f) return;
    const Rgba c = paint(p);
    const float a = Clamp01(c.a * coverage * brush.opacity);
    const float keep = 1.0f - a;
    // The old colour already carries its own alpha, so it is only scaled by what the new layer
    // lets through.
    dst.r = c.r * a + dst.r * keep;
    dst.g = c.g * a + dst.g * keep;
    dst.b = c.b * a + dst.b * keep;
    dst.a = a + dst.a * keep;
  });
}

Rgba Picture::At(int x, int y) const {
  const Rgba& p = _premultiplied.At(x, y);
  // Empty pixels have no colour to recover, and dividing would be by zero.
  if (p.a <= 0.0f) return Rgba(0.0f);
  return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

std::vector<uint8_t> Picture::Rgba8() const {
  Canvas straight(width(), height());
  for (int y = 0; y < height(); ++y)
    for (int x = 0; x < width(); ++x) straight.At(x, y) = At(x, y);
  return straight.Rgba8();
}

}  // namespace assetgen::atlases
