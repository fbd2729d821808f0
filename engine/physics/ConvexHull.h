#pragma once
// Convex hulls of point clouds: the hull's corners (optionally pulled in)
// and its exact mass properties.
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

// The corners of the convex hull of `points`, each face moved inwards by
// `shrink` (clamped so a thin hull keeps most of itself).
std::vector<glm::vec3> HullCorners(const std::vector<glm::vec3>& points, float shrink = 0.0f);

// Volume, centroid and inertia per unit mass about the centroid of the solid
// hull of `points`. A flat or empty hull has no volume and no inertia.
ShapeMass HullMass(const std::vector<glm::vec3>& points);

}  // namespace engine
