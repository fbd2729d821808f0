#pragma once
// Small colour and interpolation helpers shared by the texture painters.
#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace assetgen::textures {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Color = glm::vec4;  // straight (not premultiplied) RGBA, 0..1, sRGB-encoded

constexpr float kPi = 3.14159265358979f;
constexpr float kTau = 2.0f * kPi;

inline float Saturate(float x) { return std::clamp(x, 0.0f, 1.0f); }

inline float Smooth(float edge0, float edge1, float x) {
  const float t = Saturate((x - edge0) / (edge1 - edge0));
  return t * t * (3.0f - 2.0f * t);
}

inline Color Rgb(uint32_t hex, float alpha = 1.0f) {
  return Color(float((hex >> 16) & 0xff) / 255.0f, float((hex >> 8) & 0xff) / 255.0f, float(hex & 0xff) / 255.0f, alpha);
}

inline Color WithAlpha(Color c, float alpha) { return Color(c.r, c.g, c.b, alpha); }

// Mixes colour channels only; the alpha of `a` is kept unless both are blended explicitly.
inline Color Mix(const Color& a, const Color& b, float t) { return a + (b - a) * t; }

inline Color Scale(const Color& c, float f) { return Color(Vec3(c) * f, c.a); }

// Hue in turns (0..1), saturation and value 0..1.
inline Color Hsv(float h, float s, float v, float alpha = 1.0f) {
  h = h - std::floor(h);
  const Vec3 k = glm::abs(glm::fract(Vec3(h) + Vec3(1.0f, 2.0f / 3.0f, 1.0f / 3.0f)) * 6.0f - Vec3(3.0f));
  const Vec3 rgb = v * glm::mix(Vec3(1.0f), glm::clamp(k - Vec3(1.0f), 0.0f, 1.0f), s);
  return Color(rgb, alpha);
}

// `src` painted over `dst` with the given coverage (src.a already counts).
inline Color Over(const Color& dst, const Color& src, float coverage) {
  const float a = Saturate(src.a * coverage);
  const float outA = a + dst.a * (1.0f - a);
  if (outA <= 0.0f) return Color(0.0f);
  const Vec3 rgb = (Vec3(src) * a + Vec3(dst) * dst.a * (1.0f - a)) / outA;
  return Color(rgb, outA);
}

inline float Luma(const Color& c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

}  // namespace assetgen::textures
