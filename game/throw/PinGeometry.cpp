/*
 * Turns a table of pin measurements into game units and builds from it the points of a convex
 * hull; it also lays out the ten-pin triangle from the head pin's position.
 */
#include "game/throw/PinGeometry.h"

#include <cmath>

namespace Pindrake {

const std::vector<glm::vec2>& PinProfile() {
  // Diameters in inches at heights in inches above the base.
  struct Station {
    float height, diameter;
  };
  static const Station kStations[] = {
      {0.0f, 2.03f},   {0.75f, 2.83f},  {2.25f, 3.91f}, {3.375f, 4.51f}, {4.5f, 4.766f},
      {5.875f, 4.56f}, {7.25f, 3.76f},  {8.625f, 2.41f}, {10.0f, 1.78f}, {11.75f, 2.17f},
      {13.5f, 2.55f},  {14.5f, 1.90f},  {15.0f, 0.0f},
  };
  // Built on the first call and kept, so the returned reference stays valid for later callers.
  static const std::vector<glm::vec2> profile = [] {
    std::vector<glm::vec2> out;
    for (const Station& s : kStations) out.emplace_back(Inches(s.diameter) / 2.0f, Inches(s.height));
    return out;
  }();
  return profile;
}

std::vector<glm::vec3> PinHullPoints(int segments) {
  std::vector<glm::vec3> points;
  for (const glm::vec2& station : PinProfile()) {
    // A zero radius would repeat one point per segment, so the tip adds a single point: 12
    // segments give 12 × 12 + 1 = 145.
    if (station.x <= 0.0f) {
      points.emplace_back(0.0f, station.y, 0.0f);
      continue;
    }
    for (int i = 0; i < segments; ++i) {
      const float a = 2.0f * 3.14159265f * float(i) / float(segments);
      points.emplace_back(station.x * std::cos(a), station.y, station.x * std::sin(a));
    }
  }
  return points;
}

std::array<glm::vec3, 10> PinSpots(const glm::vec3& headPin) {
  std::array<glm::vec3, 10> spots{};
  int pin = 0;
  // Row 1 has x factors 0.5 and -0.5, row 3 runs from 1.5 to -1.5.
  for (int row = 0; row < 4; ++row)
    for (int k = 0; k <= row; ++k)
      spots[size_t(pin++)] = headPin + glm::vec3((0.5f * float(row) - float(k)) * kPinSpacing, 0.0f, -float(row) * kPinRowSpacing);
  return spots;
}

}  // namespace Pindrake
