#pragma once
// Signed-distance shapes: negative inside, positive outside, in the units of
// the points passed in. Combinators keep the result usable for anti-aliased
// coverage (exact near the edge, which is all the painter needs).
#include "Vec.h"

#include <functional>
#include <vector>

namespace assetgen::atlases {

using Sdf = std::function<float(Vec2)>;

Sdf Circle(Vec2 centre, float radius);
Sdf Ellipse(Vec2 centre, Vec2 radii);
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

}  // namespace assetgen::atlases
