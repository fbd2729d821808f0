/*
 * Computes signed distances to basic 2D shapes and wraps them in closures that can be nested into
 * larger drawings. The Sd functions answer for one point; the factories capture their parameters
 * by value, so a returned Sdf does not depend on the caller's variables. Combinators work on the
 * distances of their inputs, whereas Translate, Rotate, Place and MirrorX move the query point the
 * opposite way and then ask the inner shape.
 */
#include "common/Shapes.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 pa = p - a, ba = b - a;
  const float len2 = Dot(ba, ba);
  // Clamping the projection makes points past an end measure to that end; a zero-length segment
  // falls back to the distance from a.
  const float h = len2 > 0.0f ? Clamp01(Dot(pa, ba) / len2) : 0.0f;
  return Length(pa - ba * h);
}
}  // namespace

float SdCircle(Vec2 p, Vec2 centre, float radius) { return Length(p - centre) - radius; }

float SdEllipse(Vec2 p, Vec2 centre, Vec2 radii) {
  // Scaled-circle distance corrected by the gradient: exact on the axes, close enough near the edge.
  const Vec2 q = p - centre;
  const float k0 = Length(q / radii);
  const float k1 = Length(q / (radii * radii));
  // At the centre both lengths are 0, and the division below would give NaN.
  if (k1 < 1e-6f) return -std::min(radii.x, radii.y);
  // For radii (4, 2) and q = (6, 0), k0 is 1.5 and k1 is 0.375, giving 1.5 * 0.5 / 0.375 = 2, the
  // true distance.
  return k0 * (k0 - 1.0f) / k1;
}

float SdRect(Vec2 p, Vec2 centre, Vec2 halfSize, float cornerRadius) {
  // Measures against a box shrunk by the corner radius, which is subtracted again at the end. With
  // halfSize (10, 5), radius 2 and an offset of (12, 0), d is (4, -3) and the result is 4 - 2 = 2.
  const Vec2 d = glm::abs(p - centre) - halfSize + Vec2(cornerRadius);
  return Length(glm::max(d, Vec2(0.0f))) + std::min(std::max(d.x, d.y), 0.0f) - cornerRadius;
}

float SdSegment(Vec2 p, Vec2 a, Vec2 b, float halfWidth) { return SegmentDistance(p, a, b) - halfWidth; }

float SdPolygon(Vec2 p, const std::vector<Vec2>& v) {
  // Reads v[0] at once, so the polygon needs at least one point. The loop starts with j at the
  // last point, which closes the outline.
  float d2 = Dot(p - v[0], p - v[0]);
  float sign = 1.0f;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const Vec2 e = v[j] - v[i], w = p - v[i];
    const float e2 = Dot(e, e);
    const Vec2 b = w - e * (e2 > 0.0f ? Clamp01(Dot(w, e) / e2) : 0.0f);
    d2 = std::min(d2, Dot(b, b));
    // Winding by crossings: the edge spans the point's row and passes on one side.
    const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    // Each crossing flips the sign, so an odd number means inside, whichever way the points run.
    // The half-open row test counts a vertex shared by two edges once.
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
  }
  return sign * std::sqrt(d2);
}

std::vector<Vec2> StarPoints(Vec2 centre, float outer, float inner, int tips, float turn) {
  std::vector<Vec2> pts;
  for (int i = 0; i < tips * 2; ++i) {
    // Points are kPi / tips apart, 36 degrees for five tips; the quarter turn back puts the first
    // one at the top, as y points down.
    const float a = turn + float(i) * kPi / float(tips) - kPi / 2.0f;
    pts.push_back(centre + FromAngle(a, i % 2 == 0 ? outer : inner));
  }
  return pts;
}

std::vector<Vec2> RegularPolygon(Vec2 centre, float radius, int sides, float turn) {
  std::vector<Vec2> pts;
  for (int i = 0; i < sides; ++i) pts.push_back(centre + FromAngle(turn + float(i) * kTau / float(sides) - kPi / 2.0f, radius));
  return pts;
}

Box BoundsOf(const std::vector<Vec2>& points) {
  // An empty list returns this inverted box, with x0 above x1.
  Box b{1e9f, 1e9f, -1e9f, -1e9f};
  for (const auto& p : points) {
    b.x0 = std::min(b.x0, p.x);
    b.y0 = std::min(b.y0, p.y);
    b.x1 = std::max(b.x1, p.x);
    b.y1 = std::max(b.y1, p.y);
  }
  return b;
}

Sdf Circle(Vec2 centre, float radius) {
  return [=](Vec2 p) { return SdCircle(p, centre, radius); };
}

Sdf Ellipse(Vec2 centre, Vec2 radii) {
  return [=](Vec2 p) { return SdEllipse(p, centre, radii); };
}

Sdf RoundedRect(Vec2 centre, Vec2 halfSize, float radius) {
  // A larger radius would make the inner box of SdRect negative: halfSize (10, 4) with radius 6
  // uses 4.
  radius = std::min({radius, halfSize.x, halfSize.y});
  return [=](Vec2 p) { return SdRect(p, centre, halfSize, radius); };
}

Sdf Capsule(Vec2 a, Vec2 b, float radius) {
  return [=](Vec2 p) { return SdSegment(p, a, b, radius); };
}

Sdf Polygon(std::vector<Vec2> v) {
  return [v = std::move(v)](Vec2 p) { return SdPolygon(p, v); };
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
    t = std::fmod(t, 2.0f * kPi);
    // fmod keeps the sign, so negative angles are lifted into one positive turn, measured from the
    // start of the arc.
    if (t < 0.0f) t += 2.0f * kPi;
    if (t <= span) return std::abs(Length(q) - radius) - halfWidth;
    // Outside the sweep the nearest part of the stroke is one of its two end points, which gives
    // the round caps.
    return std::min(Length(p - a), Length(p - b)) - halfWidth;
  };
}

Sdf Star(Vec2 centre, float outerRadius, float innerRadius, int points) {
  return Polygon(StarPoints(centre, outerRadius, innerRadius, points));
}

Sdf Union(std::vector<Sdf> shapes) {
  return [shapes = std::move(shapes)](Vec2 p) {
    // An empty union stays at this value, far outside everywhere.
    float d = 1e9f;
    for (const auto& s : shapes) d = std::min(d, s(p));
    return d;
  };
}

Sdf Intersect(Sdf a, Sdf b) {
  return [a = std::move(a), b = std::move(b)](Vec2 p) { return std::max(a(p), b(p)); };
}

Sdf Subtract(Sdf from, Sdf cut) {
  // Negating `cut` swaps its inside and outside, so this is the intersection with everything that
  // `cut` leaves free.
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
  return [shape = std::move(shape), about, radians](Vec2 p) { return shape(about + Rotated(p - about, -radians)); };
}

Sdf Place(Sdf unitShape, Vec2 centre, float size) {
  // Scaling the result back keeps distances in the caller's units, so edge softness does not
  // depend on size: with size 20, a unit distance of 0.1 becomes 2.
  return [shape = std::move(unitShape), centre, size](Vec2 p) { return shape((p - centre) / size) * size; };
}

Sdf MirrorX(Sdf shape, float axisX) {
  return [shape = std::move(shape), axisX](Vec2 p) { return shape({2.0f * axisX - p.x, p.y}); };
}

}  // namespace assetgen
