#pragma once
// Paths for strokes: sampled curves, tapered strokes, dotted lines, arrowheads.
#include "common/Shapes.h"

#include <vector>

namespace assetgen::atlases {

std::vector<Vec2> QuadraticBezier(Vec2 from, Vec2 control, Vec2 to, int steps = 24);
// A stroke whose half width runs from `startHalfWidth` to `endHalfWidth` along the path.
Sdf TaperedPolyline(std::vector<Vec2> points, float startHalfWidth, float endHalfWidth);
// Round dots every `spacing` points along the path, starting at its first point.
Sdf DottedPath(const std::vector<Vec2>& points, float spacing, float radius);
// A slightly rounded triangle pointing along `direction`, its tip at `tip`.
Sdf ArrowHead(Vec2 tip, Vec2 direction, float length, float halfWidth);

}  // namespace assetgen::atlases
