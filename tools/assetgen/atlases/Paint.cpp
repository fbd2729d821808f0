#include "Paint.h"

namespace assetgen::atlases {

namespace {
Rgba Lookup(const std::vector<ColourStop>& stops, float t) {
  if (t <= stops.front().at) return stops.front().colour;
  for (size_t i = 1; i < stops.size(); ++i) {
    if (t <= stops[i].at) {
      const float span = stops[i].at - stops[i - 1].at;
      return Mix(stops[i - 1].colour, stops[i].colour, span > 0.0f ? (t - stops[i - 1].at) / span : 1.0f);
    }
  }
  return stops.back().colour;
}
}  // namespace

Paint Solid(Rgba colour) {
  return [colour](Vec2) { return colour; };
}

Paint LinearGradient(Vec2 from, Vec2 to, std::vector<ColourStop> stops) {
  const Vec2 axis = to - from;
  const float len2 = Dot(axis, axis);
  return [=, stops = std::move(stops)](Vec2 p) { return Lookup(stops, Dot(p - from, axis) / len2); };
}

Paint VerticalGradient(float top, float bottom, Rgba topColour, Rgba bottomColour) {
  return LinearGradient({0.0f, top}, {0.0f, bottom}, {{0.0f, topColour}, {1.0f, bottomColour}});
}

Paint RadialGradient(Vec2 centre, float radius, std::vector<ColourStop> stops) {
  return [=, stops = std::move(stops)](Vec2 p) { return Lookup(stops, Length(p - centre) / radius); };
}

}  // namespace assetgen::atlases
