#include "engine/physics/ConvexHull.h"

#include <LinearMath/btConvexHullComputer.h>

namespace engine {

namespace {

bool Compute(btConvexHullComputer& hull, const std::vector<glm::vec3>& points) {
  if (points.empty()) return false;
  hull.compute(&points[0].x, int(sizeof(glm::vec3)), int(points.size()), 0.0f, 0.0f);
  return hull.vertices.size() > 0;
}

}  // namespace

std::vector<glm::vec3> HullCorners(const std::vector<glm::vec3>& points) {
  btConvexHullComputer hull;
  if (!Compute(hull, points)) return {};
  std::vector<glm::vec3> out;
  out.reserve(size_t(hull.vertices.size()));
  for (int i = 0; i < hull.vertices.size(); ++i) {
    const btVector3& v = hull.vertices[i];
    out.emplace_back(v.x(), v.y(), v.z());
  }
  return out;
}

ShapeMass HullMass(const std::vector<glm::vec3>& points) {
  ShapeMass out;
  btConvexHullComputer hull;
  if (!Compute(hull, points)) return out;

  // Integrate over tetrahedra fanned from a reference point inside the hull.
  glm::dvec3 ref(0.0);
  for (int i = 0; i < hull.vertices.size(); ++i) ref += glm::dvec3(hull.vertices[i].x(), hull.vertices[i].y(), hull.vertices[i].z());
  ref /= double(hull.vertices.size());
  auto at = [&](int index) {
    const btVector3& v = hull.vertices[index];
    return glm::dvec3(v.x(), v.y(), v.z()) - ref;
  };

  double volume = 0.0;
  glm::dvec3 moment(0.0);
  glm::dmat3 covariance(0.0);
  for (int f = 0; f < hull.faces.size(); ++f) {
    const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[f]];
    const glm::dvec3 a = at(first->getSourceVertex());
    for (const btConvexHullComputer::Edge* e = first->getNextEdgeOfFace(); e->getTargetVertex() != first->getSourceVertex();
         e = e->getNextEdgeOfFace()) {
      const glm::dvec3 b = at(e->getSourceVertex());
      const glm::dvec3 c = at(e->getTargetVertex());
      const double v = glm::dot(a, glm::cross(b, c)) / 6.0;
      const glm::dvec3 sum = a + b + c;
      volume += v;
      moment += v * sum / 4.0;
      covariance += (v / 20.0) * (glm::outerProduct(a, a) + glm::outerProduct(b, b) + glm::outerProduct(c, c) +
                                  glm::outerProduct(sum, sum));
    }
  }
  if (volume < 0.0) {  // faces wound the other way
    volume = -volume;
    moment = -moment;
    covariance = -covariance;
  }
  if (volume < 1e-12) {
    out.centroid = glm::vec3(ref);
    return out;
  }
  const glm::dvec3 centre = moment / volume;
  const glm::dmat3 central = covariance - volume * glm::outerProduct(centre, centre);
  const double trace = central[0][0] + central[1][1] + central[2][2];
  const glm::dmat3 inertia = (glm::dmat3(trace) - central) / volume;
  out.volume = float(volume);
  out.centroid = glm::vec3(ref + centre);
  out.inertia = glm::mat3(inertia);
  return out;
}

}  // namespace engine
