#include "engine/physics/ConvexHull.h"

#include <cstring>
#include <mutex>
#include <string_view>

#include <LinearMath/btConvexHullComputer.h>

namespace engine {

namespace {

struct Hull {
  std::vector<glm::vec3> corners;
  ShapeMass mass;
};

ShapeMass MassOf(const btConvexHullComputer& hull) {
  ShapeMass out;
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

Hull Compute(const std::vector<glm::vec3>& points) {
  Hull out;
  if (points.empty()) return out;
  btConvexHullComputer hull;
  hull.compute(&points[0].x, int(sizeof(glm::vec3)), int(points.size()), 0.0f, 0.0f);
  if (hull.vertices.size() == 0) return out;
  out.corners.reserve(size_t(hull.vertices.size()));
  for (int i = 0; i < hull.vertices.size(); ++i) {
    const btVector3& v = hull.vertices[i];
    out.corners.emplace_back(v.x(), v.y(), v.z());
  }
  out.mass = MassOf(hull);
  return out;
}

// A body's shape and its mass both need the hull of the same points, and a
// body built again where it stood asks once more: each hull is computed
// once. Keyed on the points' exact bits, so a remembered hull is the one a
// fresh computation would give.
class HullMemo {
 public:
  Hull Get(const std::vector<glm::vec3>& points) {
    if (points.empty()) return {};
    const std::string_view bytes(reinterpret_cast<const char*>(points.data()), points.size() * sizeof(glm::vec3));
    const size_t key = std::hash<std::string_view>{}(bytes);
    std::lock_guard lock(_mutex);
    for (const Entry& e : _entries)
      if (e.key == key && e.points.size() == points.size() && std::memcmp(e.points.data(), points.data(), bytes.size()) == 0)
        return e.hull;
    if (_entries.size() >= kCapacity) _entries.clear();  // few are asked for again; a full memo starts over
    _entries.push_back({key, points, Compute(points)});
    return _entries.back().hull;
  }

 private:
  static constexpr size_t kCapacity = 32;
  struct Entry {
    size_t key;
    std::vector<glm::vec3> points;
    Hull hull;
  };
  std::mutex _mutex;
  std::vector<Entry> _entries;
};

HullMemo& Memo() {
  static HullMemo memo;
  return memo;
}

}  // namespace

std::vector<glm::vec3> HullCorners(const std::vector<glm::vec3>& points) { return Memo().Get(points).corners; }

ShapeMass HullMass(const std::vector<glm::vec3>& points) { return Memo().Get(points).mass; }

}  // namespace engine
