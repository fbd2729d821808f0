#pragma once
// Signed distance functions in pixel units (negative inside) for painting
// anti-aliased shapes with Canvas::Fill.
#include "TextureMath.h"

#include <vector>

namespace assetgen::textures {

struct Box {
  float x0, y0, x1, y1;
  Box Grow(float by) const { return {x0 - by, y0 - by, x1 + by, y1 + by}; }
};

float SdCircle(Vec2 p, Vec2 centre, float radius);
float SdEllipse(Vec2 p, Vec2 centre, Vec2 radii);
float SdRect(Vec2 p, Vec2 centre, Vec2 halfSize, float cornerRadius = 0.0f);
float SdSegment(Vec2 p, Vec2 a, Vec2 b, float halfWidth);
float SdPolygon(Vec2 p, const std::vector<Vec2>& points);

Box BoundsOf(const std::vector<Vec2>& points);
inline Box CircleBounds(Vec2 c, float r) { return {c.x - r, c.y - r, c.x + r, c.y + r}; }

// Outline of a star with `tips` points, alternating outer and inner radius.
std::vector<Vec2> StarPoints(Vec2 centre, float outer, float inner, int tips, float turn = 0.0f);
std::vector<Vec2> RegularPolygon(Vec2 centre, float radius, int sides, float turn = 0.0f);

}  // namespace assetgen::textures
