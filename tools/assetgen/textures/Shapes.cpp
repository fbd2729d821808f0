/*
 * Measures signed distances from a point to simple shapes, negative inside and positive outside,
 * and builds vertex lists for stars and regular polygons. Those lists go to SdPolygon, which
 * closes the loop itself, and to BoundsOf for the area to paint. Distances combine by min for a
 * union and max for an intersection.
 */
#include "Shapes.h"

namespace assetgen::textures {

float SdCircle(Vec2 p, Vec2 centre, float radius) { return glm::length(p - centre) - radius; }

float SdEllipse(Vec2 p, Vec2 centre, Vec2 radii) {
  // Gradient-scaled estimate: exact on the axes, close enough for edges.
  const Vec2 q = p - centre;
  const float k0 = glm::length(q / radii);
  const float k1 = glm::length(q / (radii * radii));
  // At the centre k0 and k1 both vanish and the quotient is undefined; the nearest edge there lies
  // one smaller radius away.
  if (k1 < 1e-6f) return -std::min(radii.x, radii.y);
  return k0 * (k0 - 1.0f) / k1;
}

float SdRect(Vec2 p, Vec2 centre, Vec2 halfSize, float cornerRadius) {
  const Vec2 d = glm::abs(p - centre) - halfSize + Vec2(cornerRadius);
  return glm::length(glm::max(d, Vec2(0.0f))) + std::min(std::max(d.x, d.y), 0.0f) - cornerRadius;
}

float SdSegment(Vec2 p, Vec2 a, Vec2 b, float halfWidth) {
  const Vec2 pa = p - a, ba = b - a;
  // Clamping keeps the nearest point between a and b, which rounds the ends. The floor on the
  // divisor turns a zero-length segment into a circle.
  const float h = Saturate(glm::dot(pa, ba) / std::max(glm::dot(ba, ba), 1e-9f));
  return glm::length(pa - ba * h) - halfWidth;
}

float SdPolygon(Vec2 p, const std::vector<Vec2>& v) {
  // Distances stay squared until the single root at the end. v must not be empty, as v[0] is read
  // at once.
  float d = glm::dot(p - v[0], p - v[0]);
  bool inside = false;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const Vec2 e = v[j] - v[i];
    const Vec2 w = p - v[i];
    const Vec2 b = w - e * Saturate(glm::dot(w, e) / std::max(glm::dot(e, e), 1e-9f));
    d = std::min(d, glm::dot(b, b));
    // Crossing test for the inside/outside sign.
    if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
      inside = !inside;
  }
  return inside ? -std::sqrt(d) : std::sqrt(d);
}

Box BoundsOf(const std::vector<Vec2>& points) {
  // Starts inside out so the first point sets all four sides; an empty list returns it that way.
  Box b{1e9f, 1e9f, -1e9f, -1e9f};
  for (const auto& p : points) {
    b.x0 = std::min(b.x0, p.x);
    b.y0 = std::min(b.y0, p.y);
    b.x1 = std::max(b.x1, p.x);
    b.y1 = std::max(b.y1, p.y);
  }
  return b;
}

std::vector<Vec2> StarPoints(Vec2 centre, float outer, float inner, int tips, float turn) {
  std::vector<Vec2> pts;
  for (int i = 0; i < tips * 2; ++i) {
    const float a = turn + float(i) * kPi / float(tips) - kPi / 2.0f;
    const float r = (i % 2 == 0) ? outer : inner;
    pts.push_back(centre + Vec2(std::cos(a), std::sin(a)) * r);
  }
  return pts;
}

std::vector<Vec2> RegularPolygon(Vec2 centre, float radius, int sides, float turn) {
  std::vector<Vec2> pts;
  for (int i = 0; i < sides; ++i) {
    const float a = turn + float(i) * kTau / float(sides) - kPi / 2.0f;
    pts.push_back(centre + Vec2(std::cos(a), std::sin(a)) * radius);
  }
  return pts;
}

}  // namespace assetgen::textures
