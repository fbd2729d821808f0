/*
 * Finds the first stop at or after t and blends linearly from the one before it; the list must
 * hold at least one stop.
 */
#include "common/Gradient.h"

namespace assetgen {

Rgba GradientAt(const std::vector<ColourStop>& stops, float t) {
  if (t <= stops.front().at) return stops.front().colour;
  for (size_t i = 1; i < stops.size(); ++i) {
    if (t <= stops[i].at) {
      const float span = stops[i].at - stops[i - 1].at;
      return Mix(stops[i - 1].colour, stops[i].colour, span > 0.0f ? (t - stops[i - 1].at) / span : 1.0f);
    }
  }
  return stops.back().colour;
}

}  // namespace assetgen
