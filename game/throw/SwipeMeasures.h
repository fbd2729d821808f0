#pragma once
// Geometry of a swipe's touch points (pixels, origin bottom left, y up).
#include <span>

#include <glm/vec2.hpp>

namespace Pindrake::SwipeMeasures {

// Sum of the distances between consecutive points; 0 for fewer than two.
float TotalDistanceOfPoints(std::span<const glm::vec2> points);

// Signed distance of p from the chord s -> e: positive to the right of an
// upward chord, negative to its left. 0 when the chord has no length.
float FindDistanceFromSwipeLine(glm::vec2 p, glm::vec2 s, glm::vec2 e);

// The signed distance of the point farthest from the chord first -> last; the
// earliest point wins a tie. Its sign tells the side the swipe bends to.
float FindCurveDepth(std::span<const glm::vec2> points);

}  // namespace Pindrake::SwipeMeasures
