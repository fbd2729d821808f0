#pragma once
// Signed-distance shapes: negative inside, positive outside, in the units of
// the points passed in (pixels or UI points). The distances are exact near
// the edge, which is all anti-aliased coverage needs.
#include "common/Vec.h"

#include <functional>
#include <vector>

namespace assetgen {

using Sdf = std::function<float(Vec2)>;

// Distances from one point, for painters that build their own shapes.
float SdCircle(Vec2 p, Vec2 centre, float radius);
float SdEllipse(Vec2 p, Vec2 centre, Vec2 radii);
float SdRect(Vec2 p, Vec2 centre, Vec2 halfSize, float cornerRadius = 0.0f);
// A segment with round ends of `halfWidth`.
float SdSegment(Vec2 p, Vec2 a, Vec2 b, float halfWidth);
float SdPolygon(Vec2 p, const std::vector<Vec2>& points);

// Outline of a star with `tips` points, alternating outer and inner radius,
// the first tip pointing up (turned by `turn` radians).
std::vector<Vec2> StarPoints(Vec2 centre, float outer, float inner, int tips, float turn = 0.0f);
std::vector<Vec2> RegularPolygon(Vec2 centre, float radius, int sides, float turn = 0.0f);

// An axis-aligned box, for painters that visit only the pixels a shape can touch.
struct Box {
  float x0, y0, x1, y1;
  Box Grow(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
};
Box BoundsOf(const std::vector<Vec2>& points);
inline Box CircleBounds(Vec2 c, float r) { return {c.x - r, c.y - r, c.x + r, c.y + r}; }

// Whole shapes, to combine.
Sdf Circle(Vec2 centre, float radius);
Sdf Ellipse(Vec2 centre, Vec2 radii);
// The radius is kept within the half size.
Sdf RoundedRect(Vec2 centre, Vec2 halfSize, float radius);
// A segment with round ends of `radius`.
Sdf Capsule(Vec2 a, Vec2 b, float radius);
Sdf Polygon(std::vector<Vec2> points);
// Round-capped line through the points.
Sdf Polyline(std::vector<Vec2> points, float halfWidth);
// Round-capped stroke along a circle from `from` to `to` radians (increasing, y down so clockwise on screen).
Sdf Arc(Vec2 centre, float radius, float from, float to, float halfWidth);
// Regular star with `points` tips, the first pointing up.
Sdf Star(Vec2 centre, float outerRadius, float innerRadius, int points);

Sdf Union(std::vector<Sdf> shapes);
Sdf Intersect(Sdf a, Sdf b);
Sdf Subtract(Sdf from, Sdf cut);
// Positive `amount` grows the shape (and rounds its corners).
Sdf Grow(Sdf shape, float amount);
// An outline of the shape's edge, `halfWidth` on each side.
Sdf Outline(Sdf shape, float halfWidth);
Sdf Translate(Sdf shape, Vec2 offset);
Sdf Rotate(Sdf shape, Vec2 about, float radians);
// Places a shape drawn in a unit box (about -0.5..0.5) at `centre`, `size` across.
Sdf Place(Sdf unitShape, Vec2 centre, float size);
Sdf MirrorX(Sdf shape, float axisX);

}  // namespace assetgen
