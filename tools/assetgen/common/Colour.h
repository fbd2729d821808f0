#pragma once
// Colours of the 2D painters: straight (not premultiplied) RGBA in 0..1, sRGB-encoded.
#include "common/Vec.h"

#include <cstdint>

namespace assetgen {

using Rgba = glm::vec4;

// 0xRRGGBB literal colours read better in the art files.
constexpr Rgba Hex(uint32_t rgb, float alpha = 1.0f) {
  return {float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f, float(rgb & 0xff) / 255.0f, alpha};
}

constexpr Rgba kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Rgba kBlack{0.0f, 0.0f, 0.0f, 1.0f};

inline Rgba WithAlpha(Rgba c, float alpha) { return {c.r, c.g, c.b, alpha}; }
// All four channels, alpha too.
inline Rgba Mix(const Rgba& a, const Rgba& b, float t) { return a + (b - a) * t; }
// Colour channels times `f`, alpha kept.
inline Rgba Scale(const Rgba& c, float f) { return Rgba(Vec3(c) * f, c.a); }
// Darker (factor < 1) or lighter towards white (factor > 1), alpha kept.
inline Rgba Shaded(Rgba c, float factor) {
  if (factor <= 1.0f) return Scale(c, factor);
  return Mix(c, WithAlpha(kWhite, c.a), std::min(factor - 1.0f, 1.0f));
}

// Hue in turns (0..1), saturation and value 0..1.
inline Rgba Hsv(float h, float s, float v, float alpha = 1.0f) {
  h = h - std::floor(h);
  const Vec3 k = glm::abs(glm::fract(Vec3(h) + Vec3(1.0f, 2.0f / 3.0f, 1.0f / 3.0f)) * 6.0f - Vec3(3.0f));
  const Vec3 rgb = v * glm::mix(Vec3(1.0f), glm::clamp(k - Vec3(1.0f), 0.0f, 1.0f), s);
  return Rgba(rgb, alpha);
}

// `src` painted over `dst` with the given coverage (src.a already counts).
inline Rgba Over(const Rgba& dst, const Rgba& src, float coverage) {
  const float a = Clamp01(src.a * coverage);
  const float outA = a + dst.a * (1.0f - a);
  if (outA <= 0.0f) return Rgba(0.0f);
  const Vec3 rgb = (Vec3(src) * a + Vec3(dst) * dst.a * (1.0f - a)) / outA;
  return Rgba(rgb, outA);
}

inline float Luma(const Rgba& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

}  // namespace assetgen
