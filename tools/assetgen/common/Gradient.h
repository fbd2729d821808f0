#pragma once
// Colour ramps: stops in increasing order, clamped beyond the ends.
#include "common/Colour.h"

#include <vector>

namespace assetgen {

struct ColourStop {
  float at;  // 0..1 along the gradient
  Rgba colour;
};

Rgba GradientAt(const std::vector<ColourStop>& stops, float t);

}  // namespace assetgen
