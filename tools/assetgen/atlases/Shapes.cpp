/*
 * Builds shapes as closures that return a signed distance when given a point. Basic shapes compute
 * it from geometry, while combinators hold other shapes and change either the point passed down or
 * the distance coming back. Calling the outermost shape therefore runs the whole tree beneath it.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>

namespace assetgen::atlases {

Sdf Circle(Vec2 centre, float radius) {
  return [=](Vec2 p) { return Length(p - centre) - radius; };
}

Sdf Ellipse(Vec2 centre, Vec2 radii) {
  // Scaled-circle distance corrected by the gradient: close enough near the edge.
  return [=](Vec2 p) {
    const Vec2 q = p - centre;
    const float k0 = Length({q.x / radii.x, q.y / radii.y});
    const float k1 = Length({q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)});
    // At the centre the gradient vanishes, so the shorter radius answers instead of a division by
    // zero.
    if (k1 < 1e-6f) return -std::min(radii.x, radii.y);
    return k0 * (k0 - 1.0f) / k1;
  };
}

Sdf RoundedRect(Vec2 centre, Vec2 halfSize, float radius) {
  // An oversized radius is cut to the shorter half side: 15 on a 40 by 10 half size becomes 10, a
  // pill.
  radius = std::min({radius, halfSize.x, halfSize.y});
  return [=](Vec2 p) {
    const float qx = std::abs(p.x - centre.x) - halfSize.x + radius;
    const float qy = std::abs(p.y - centre.y) - halfSize.y + radius;
    const float outside = Length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
  };
}

namespace {
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 pa = p - a, ba = b - a;
  const float len2 = Dot(ba, ba);
  // A segment of no length counts as a point, so a capsule with equal ends is a circle.
  const float h = len2 > 0.0f ? Clamp01(Dot(pa, ba) / len2) : 0.0f;
  return Length(pa - ba * h);
}
}  // namespace

Sdf Capsule(Vec2 a, Vec2 b, float radius) {
  return [=](Vec2 p) { return SegmentDistance(p, a, b) - radius; };
}

Sdf Polygon(std::vector<Vec2> v) {
  return [v = std::move(v)](Vec2 p) {
    // Needs at least one point, and neighbours that differ, since each edge's squared length is a
    // divisor below.
    float d2 = Dot(p - v[0], p - v[0]);
    float sign = 1.0f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      const Vec2 e = v[j] - v[i], w = p - v[i];
      const Vec2 b = w - e * Clamp01(Dot(w, e) / Dot(e, e));
      d2 = std::min(d2, Dot(b, b));
      const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
      // Each edge crossed by a horizontal ray from p flips the sign, so an odd count means inside.
      // Pairing >= with < counts a vertex shared by two edges once.
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d2);
  };
}

Sdf Polyline(std::vector<Vec2> v, float halfWidth) {
  return [v = std::move(v), halfWidth](Vec2 p) {
    float d = Length(p - v[0]);
    for (size_t i = 1; i < v.size(); ++i) d = std::min(d, SegmentDistance(p, v[i - 1], v[i]));
    return d - halfWidth;
  };
}

Sdf Arc(Vec2 centre, float radius, float from, float to, float halfWidth) {
  const float span = to - from;
  const Vec2 a = centre + FromAngle(from, radius), b = centre + FromAngle(to, radius);
  return [=](Vec2 p) {
    const Vec2 q = p - centre;
    float t = std::atan2(q.y, q.x) - from;
    // Wrapping the angle into one turn lets arcs cross the jump in atan2: for an arc from 3 to 4,
    // a point at -2.5 gives -5.5, then about 0.78, within the span of 1.
    t = std::fmod(t, 2.0f * kPi);
    if (t < 0.0f) t += 2.0f * kPi;
    if (t <= span) return std::abs(Length(q) - radius) - halfWidth;
    // Past either end the nearer end point takes over, which makes the round caps.
    return std::min(Length(p - a), Length(p - b)) - halfWidth;
  };
}

Sdf Star(Vec2 centre, float outerRadius, float innerRadius, int points) {
  std::vector<Vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    // With y down, minus a quarter turn points up. Even vertices are tips, odd ones notches; five
    // points give ten vertices 36 degrees apart.
    const float angle = -kPi / 2.0f + float(i) * kPi / float(points);
    v.push_back(centre + FromAngle(angle, i % 2 == 0 ? outerRadius : innerRadius));
  }
  return Polygon(std::move(v));
}

Sdf Union(std::vector<Sdf> shapes) {
  return [shapes = std::move(shapes)](Vec2 p) {
    // An empty list stays this far away everywhere, so it paints nothing.
    float d = 1e9f;
    for (const auto& s : shapes) d = std::min(d, s(p));
    return d;
  };
}

Sdf Intersect(Sdf a, Sdf b) {
  return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), b(p)); };
}

Sdf Subtract(Sdf from, Sdf cut) {
  return [from = std::move(from), cut = std::move(cut)](Vec2 p) { return std::max(from(p), -cut(p)); };
}

Sdf Grow(Sdf shape, float amount) {
  return [shape = std::move(shape), amount](Vec2 p) { return shape(p) - amount; };
}

Sdf Outline(Sdf shape, float halfWidth) {
  return [shape = std::move(shape), halfWidth](Vec2 p) { return std::abs(shape(p)) - halfWidth; };
}

Sdf Translate(Sdf shape, Vec2 offset) {
  return [shape = std::move(shape), offset](Vec2 p) { return shape(p - offset); };
}

Sdf Rotate(Sdf shape, Vec2 about, float radians) {
  // Turning the point backwards makes the shape appear turned forwards.
  return [shape = std::move(shape), about, radians](Vec2 p) { return shape(about + Rotated(p - about, -radians)); };
}

Sdf Place(Sdf unitShape, Vec2 centre, float size) {
  // Multiplying by size brings the distance back to the caller's units: 0.1 in the unit box is 2
  // at size 20.
  return [shape = std::move(unitShape), centre, size](Vec2 p) { return shape((p - centre) / size) * size; };
}

Sdf MirrorX(Sdf shape, float axisX) {
  return [shape = std::move(shape), axisX](Vec2 p) { return shape({2.0f * axisX - p.x, p.y}); };
}

}  // namespace assetgen::atlases
