/*
 * Supplies the point and colour arithmetic that shapes and paints are built on. The functions take
 * values and return new ones, with no shared state, and angles are in radians.
 */
#pragma once
// Points and colours of the vector rasteriser. Points are in UI points with
// y pointing down (picture rows); colours are straight-alpha RGBA in 0..1.
#include <algorithm>
#include <cmath>

namespace assetgen::atlases {

struct Vec2 {
  float x = 0.0f, y = 0.0f;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
};

inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
// Positive when b lies clockwise from a on screen, as y points down.
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
// Positive angles turn clockwise on screen: (1, 0) turned by a quarter becomes (0, 1), straight
// down.
inline Vec2 Rotated(Vec2 v, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}
inline Vec2 FromAngle(float radians, float length = 1.0f) {
  return {std::cos(radians) * length, std::sin(radians) * length};
}

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// The edges must differ, as their gap is the divisor. From 0 to 1, v = 0.25 gives 0.156.
inline float Smoothstep(float edge0, float edge1, float v) {
  const float t = Clamp01((v - edge0) / (edge1 - edge0));
  return t * t * (3.0f - 2.0f * t);
}

constexpr float kPi = 3.14159265358979f;

struct Rgba {
  float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
  // A default colour is fully transparent, while one given three channels is opaque.
  constexpr Rgba() = default;
  constexpr Rgba(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
};

// t isn't clamped, so values outside 0..1 overshoot the two colours.
inline Rgba Mix(Rgba p, Rgba q, float t) {
  return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
}
// Darker (factor < 1) or lighter towards white (factor > 1), alpha kept.
inline Rgba Shaded(Rgba c, float factor) {
  if (factor <= 1.0f) return {c.r * factor, c.g * factor, c.b * factor, c.a};
  // The excess over 1 is the share of white: factor 1.3 lifts 0.5 to 0.65, and 2 or more gives
  // pure white.
  const float t = std::min(factor - 1.0f, 1.0f);
  return Mix(c, Rgba(1.0f, 1.0f, 1.0f, c.a), t);
}
inline Rgba WithAlpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }
// 0xRRGGBB literal colours read better in the art files.
constexpr Rgba Hex(unsigned rgb, float a = 1.0f) {
  // Bits above the lowest 24 are ignored, so alpha comes only from the second argument.
  return {float((rgb >> 16) & 0xff) / 255.0f, float((rgb >> 8) & 0xff) / 255.0f, float(rgb & 0xff) / 255.0f, a};
}

constexpr Rgba kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Rgba kBlack{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace assetgen::atlases
