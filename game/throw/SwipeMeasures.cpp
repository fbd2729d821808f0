/*
 * Measures how long a swipe is and how far it bends. FindCurveDepth draws a chord from the first
 * to the last point and compares the signed distances of the points from it.
 */
#include "game/throw/SwipeMeasures.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace Pindrake::SwipeMeasures {

float TotalDistanceOfPoints(std::span<const glm::vec2> points) {
  float total = 0.0f;
  for (size_t i = 1; i < points.size(); ++i) total += glm::distance(points[i - 1], points[i]);
  return total;
}

float FindDistanceFromSwipeLine(glm::vec2 p, glm::vec2 s, glm::vec2 e) {
  const float length = std::sqrt((s.x - e.x) * (s.x - e.x) + (s.y - e.y) * (s.y - e.y));
  if (length <= 0.0f) return 0.0f;
  // For s (0, 0), e (0, 10) and p (3, 5) this is 3 * 10 / 10 = 3, to the right.
  return (p.x * (e.y - s.y) - p.y * (e.x - s.x) + e.x * s.y - e.y * s.x) / length;
}

float FindCurveDepth(std::span<const glm::vec2> points) {
  if (points.empty()) return 0.0f;
  const glm::vec2 s = points.front();
  const glm::vec2 e = points.back();
  float depth = 0.0f;
  for (const glm::vec2& p : points) {
    const float d = FindDistanceFromSwipeLine(p, s, e);
    if (std::abs(d) > std::abs(depth)) depth = d;
  }
  return depth;
}

}  // namespace Pindrake::SwipeMeasures
