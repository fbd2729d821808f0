#pragma once
// Convex hulls of point clouds: the hull's corners and its exact mass
// properties.
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/Collider.h"

namespace engine {

// The corners of the convex hull of `points`: points inside it only slow
// collision tests down.
std::vector<glm::vec3> HullCorners(const std::vector<glm::vec3>& points);

// Volume, centroid and inertia per unit mass about the centroid of the solid
// hull of `points`. A flat or empty hull has no volume and no inertia.
ShapeMass HullMass(const std::vector<glm::vec3>& points);

}  // namespace engine
