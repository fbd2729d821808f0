/*
 * Gives the painters short names for glm vectors and the small geometry and easing helpers they
 * share, with angles in radians.
 */
#pragma once
// Points of the 2D painters: pixels or UI points, y pointing down (picture rows).
#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace assetgen {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

constexpr float kPi = 3.14159265358979f;
constexpr float kTau = 2.0f * kPi;

inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Length(Vec2 v) { return glm::length(v); }
// With y down, positive angles turn clockwise on screen: (1, 0) turned by kPi / 2 becomes (0, 1),
// which points down.
inline Vec2 Rotated(Vec2 v, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}
inline Vec2 FromAngle(float radians, float length = 1.0f) {
  return {std::cos(radians) * length, std::sin(radians) * length};
}

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
// The edges must differ, as their distance is the divisor; halfway between them the result is 0.5.
inline float Smoothstep(float edge0, float edge1, float v) {
  const float t = Clamp01((v - edge0) / (edge1 - edge0));
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace assetgen
