#include "Picture.h"

#include <algorithm>
#include <cmath>

namespace assetgen::atlases {

Picture::Picture(int widthPoints, int heightPoints, int scale)
    : _width(widthPoints * scale), _height(heightPoints * scale), _scale(scale),
      _designSize(float(widthPoints), float(heightPoints)),
      _premultiplied(size_t(_width) * size_t(_height)) {}

void Picture::UseDesignSize(Vec2 designSize) {
  const Vec2 actual{float(_width) / float(_scale), float(_height) / float(_scale)};
  _zoom = std::min(actual.x / designSize.x, actual.y / designSize.y);
  _origin = (actual - designSize * _zoom) * 0.5f;
  _designSize = designSize;
}

void Picture::Fill(const Sdf& shape, const Paint& paint, const Brush& brush) {
  // Distances are measured in design points; one pixel is this many of them.
  const float pixel = 1.0f / (float(_scale) * _zoom);
  const float softness = brush.softness;
  const float edge = pixel + softness;
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      const Vec2 p = (Vec2{(float(x) + 0.5f) / float(_scale), (float(y) + 0.5f) / float(_scale)} - _origin) / _zoom;
      const float d = shape(p);
      if (d >= edge) continue;
      // A box filter over one pixel is linear in the distance; blurred edges ease in and out.
      float coverage = softness > 0.0f ? 1.0f - Smoothstep(-0.5f * edge, 0.5f * edge, d) : Clamp01(0.5f - d / edge);
      if (brush.clip) coverage *= Clamp01(0.5f - (*brush.clip)(p) / pixel);
      if (coverage <= 0.0f) continue;
      const Rgba c = paint(p);
      const float a = Clamp01(c.a * coverage * brush.opacity);
      Rgba& dst = _premultiplied[size_t(y) * size_t(_width) + size_t(x)];
      const float keep = 1.0f - a;
      dst.r = c.r * a + dst.r * keep;
      dst.g = c.g * a + dst.g * keep;
      dst.b = c.b * a + dst.b * keep;
      dst.a = a + dst.a * keep;
    }
  }
}

Rgba Picture::At(int x, int y) const {
  const Rgba& p = _premultiplied[size_t(y) * size_t(_width) + size_t(x)];
  if (p.a <= 0.0f) return {};
  return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

std::vector<uint8_t> Picture::Rgba8() const {
  std::vector<uint8_t> out(_premultiplied.size() * 4);
  auto byte = [](float v) { return uint8_t(std::lround(Clamp01(v) * 255.0f)); };
  for (int y = 0; y < _height; ++y) {
    for (int x = 0; x < _width; ++x) {
      const Rgba c = At(x, y);
      uint8_t* o = &out[(size_t(y) * size_t(_width) + size_t(x)) * 4];
      o[0] = byte(c.r);
      o[1] = byte(c.g);
      o[2] = byte(c.b);
      o[3] = byte(c.a);
    }
  }
  return out;
}

}  // namespace assetgen::atlases
