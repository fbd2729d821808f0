/*
 * Turns colour stops into functions of a point; each paint owns its stops, so it can outlive the
 * caller's list.
 */
#include "Paint.h"

namespace assetgen::atlases {

Paint Solid(Rgba colour) {
  return [colour](Vec2) { return colour; };
}

Paint LinearGradient(Vec2 from, Vec2 to, std::vector<ColourStop> stops) {
  const Vec2 axis = to - from;
  const float len2 = Dot(axis, axis);
  // Projects the point on the axis: from y 10 to 30, y 15 gives 0.25. The two ends must differ, as
  // `len2` divides.
  return [=, stops = std::move(stops)](Vec2 p) { return GradientAt(stops, Dot(p - from, axis) / len2); };
}

Paint VerticalGradient(float top, float bottom, Rgba topColour, Rgba bottomColour) {
  return LinearGradient({0.0f, top}, {0.0f, bottom}, {{0.0f, topColour}, {1.0f, bottomColour}});
}

Paint RadialGradient(Vec2 centre, float radius, std::vector<ColourStop> stops) {
  return [=, stops = std::move(stops)](Vec2 p) { return GradientAt(stops, Length(p - centre) / radius); };
}

}  // namespace assetgen::atlases
