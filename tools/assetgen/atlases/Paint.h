#pragma once
// What a shape is filled with: a colour as a function of the point.
#include "common/Gradient.h"

#include <functional>
#include <vector>

namespace assetgen::atlases {

using Paint = std::function<Rgba(Vec2)>;

Paint Solid(Rgba colour);
// Colour along the line from `from` (0) to `to` (1), clamped beyond the ends.
Paint LinearGradient(Vec2 from, Vec2 to, std::vector<ColourStop> stops);
Paint VerticalGradient(float top, float bottom, Rgba topColour, Rgba bottomColour);
Paint RadialGradient(Vec2 centre, float radius, std::vector<ColourStop> stops);

}  // namespace assetgen::atlases
