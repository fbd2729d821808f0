/*
 * Turns paths into point lists and distance functions. QuadraticBezier samples a curve whose
 * points TaperedPolyline or DottedPath can take; the returned shapes hold their own copies of what
 * they measure.
 */
#include "Curves.h"

#include <algorithm>

namespace assetgen::atlases {

std::vector<Vec2> QuadraticBezier(Vec2 from, Vec2 control, Vec2 to, int steps) {
  std::vector<Vec2> points;
  for (int i = 0; i <= steps; ++i) {
    // Needs at least one step; both ends are hit exactly, giving steps + 1 points.
    const float t = float(i) / float(steps), u = 1.0f - t;
    points.push_back(from * (u * u) + control * (2.0f * u * t) + to * (t * t));
  }
  return points;
}

Sdf TaperedPolyline(std::vector<Vec2> points, float startHalfWidth, float endHalfWidth) {
  std::vector<float> along{0.0f};
  for (size_t i = 1; i < points.size(); ++i) along.push_back(along.back() + Length(points[i] - points[i - 1]));
  const float total = std::max(along.back(), 1e-6f);
  return [=](Vec2 p) {
    float best = 1e9f;
    for (size_t i = 1; i < points.size(); ++i) {
      const Vec2 a = points[i - 1], ab = points[i] - a;
      const float len2 = Dot(ab, ab);
      const float h = len2 > 0.0f ? Clamp01(Dot(p - a, ab) / len2) : 0.0f;
      // The taper follows length, not point count: after 10 of 40 points of path, a stroke from
      // 2.2 to 1.2 is 1.95 wide at the half.
      const float t = (along[i - 1] + h * (along[i] - along[i - 1])) / total;
      best = std::min(best, Length(p - (a + ab * h)) - (startHalfWidth + (endHalfWidth - startHalfWidth) * t));
    }
    return best;
  };
}

Sdf DottedPath(const std::vector<Vec2>& points, float spacing, float radius) {
  std::vector<Sdf> dots;
  float untilNext = 0.0f;
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 a = points[i - 1], ab = points[i] - a;
    const float len = Length(ab);
    float at = untilNext;
    for (; at <= len; at += spacing) dots.push_back(Circle(a + ab * (at / len), radius));
    // Carries the leftover gap round the corner. With spacing 4 and a first segment of 10, dots
    // fall at 0, 4 and 8, and the next comes 2 into the following segment.
    untilNext = at - len;
  }
  return Union(std::move(dots));
}

Sdf ArrowHead(Vec2 tip, Vec2 direction, float length, float halfWidth) {
  const Vec2 d = direction / Length(direction);
  const Vec2 n{-d.y, d.x};
  const float round = halfWidth * 0.15f;
  const Vec2 back = tip - d * (length - round);
  // The triangle is inset by `round` and grown back by it, so the rounded tip still touches `tip`.
  // `direction` must not be zero.
  return Grow(Polygon({tip - d * round, back + n * (halfWidth - round), back - n * (halfWidth - round)}), round);
}

}  // namespace assetgen::atlases
