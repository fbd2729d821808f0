/*
 * Generates vertices, normals, uvs and indices for simple shapes. Boxes and planes are put
 * together from AddFace, cylinders go through MakeLathe, and MakeLathe closes open ends with
 * AddCap. Triangles follow the Mesh convention that cross(b - a, c - a) points out of the front.
 * Each builder ends with MarkChanged, directly or through MakeLathe, so the bounds are valid on
 * return.
 */
#include "engine/render/MeshBuilders.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

// The index the next pushed vertex will get, so it must be read before pushing the vertices it is
// the base for.
uint32_t Index(const Mesh& m) { return static_cast<uint32_t>(m.positions.size()); }

// Four corners c ± u ± v with normal u × v; two triangles facing along it.
void AddFace(Mesh& m, const glm::vec3& c, const glm::vec3& u, const glm::vec3& v, glm::vec2 uvScale = {1, 1}) {
  const uint32_t base = Index(m);
  const glm::vec3 n = glm::normalize(glm::cross(u, v));
  const glm::vec2 corners[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (auto k : corners) {
    m.positions.push_back(c + u * k.x + v * k.y);
    m.normals.push_back(n);
    // Corner coordinates -1 and 1 become 0 and 1 before scaling; with a scale of 4 the far edge
    // reads 4 and the texture repeats.
    m.uvs.push_back((k * 0.5f + 0.5f) * uvScale);
  }
  // The corners run round the normal, so 0, 1, 2 gives cross(2u, 2u + 2v) = 4 (u × v), which
  // points along it.
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

// Makes a fan round a centre vertex. The rim gets its own vertices, since the flat cap normal
// differs from the side's. Its last vertex repeats the first, so b = a + 1 needs no wrap-around.
void AddCap(Mesh& m, float radius, float height, int segments, bool up) {
  const uint32_t centre = Index(m);
  const glm::vec3 n(0, up ? 1.0f : -1.0f, 0);
  m.positions.emplace_back(0, height, 0);
  m.normals.push_back(n);
  m.uvs.emplace_back(0.5f, 0.5f);
  for (int j = 0; j <= segments; ++j) {
    const float t = glm::two_pi<float>() * float(j) / float(segments);
    m.positions.emplace_back(radius * std::cos(t), height, radius * std::sin(t));
    m.normals.push_back(n);
    m.uvs.emplace_back(0.5f + 0.5f * std::cos(t), 0.5f + 0.5f * std::sin(t));
  }
  for (int j = 0; j < segments; ++j) {
    const uint32_t a = centre + 1 + uint32_t(j), b = a + 1;
    // Going round with j turns from +x towards +z: that winding faces down.
    if (up) {
      m.indices.insert(m.indices.end(), {centre, b, a});
    } else {
      m.indices.insert(m.indices.end(), {centre, a, b});
    }
  }
}

}  // namespace

std::shared_ptr<Mesh> MakeBox(const glm::vec3& size) {
  auto m = std::make_shared<Mesh>();
  m->name = "Box";
  const glm::vec3 h = size * 0.5f;
  const glm::vec3 X(1, 0, 0), Y(0, 1, 0), Z(0, 0, 1);
  // In each call u and v are ordered so that u × v points outwards, here -z × y = +x; AddFace
  // takes both normal and winding from it.
  AddFace(*m, X * h.x, -Z * h.z, Y * h.y);
  AddFace(*m, -X * h.x, Z * h.z, Y * h.y);
  AddFace(*m, Y * h.y, X * h.x, -Z * h.z);
  AddFace(*m, -Y * h.y, X * h.x, Z * h.z);
  AddFace(*m, Z * h.z, X * h.x, Y * h.y);
  AddFace(*m, -Z * h.z, -X * h.x, Y * h.y);
  m->MarkChanged();
  return m;
}

std::shared_ptr<Mesh> MakeSphere(float radius, int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  auto m = std::make_shared<Mesh>();
  m->name = "Sphere";
  // Rows run from the top pole down. Each has segments + 1 vertices, because the seam needs u = 0
  // and u = 1 at the same place; the default 32 by 16 gives 17 * 33 = 561 vertices.
  for (int i = 0; i <= rings; ++i) {
    const float phi = glm::pi<float>() * float(i) / float(rings);
    for (int j = 0; j <= segments; ++j) {
      const float theta = glm::two_pi<float>() * float(j) / float(segments);
      const glm::vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
      m->positions.push_back(n * radius);
      m->normals.push_back(n);
      m->uvs.emplace_back(float(j) / float(segments), float(i) / float(rings));
    }
  }
  const uint32_t row = uint32_t(segments) + 1;
  for (int i = 0; i < rings; ++i)
    for (int j = 0; j < segments; ++j) {
      const uint32_t a = uint32_t(i) * row + uint32_t(j), b = a + 1, c = a + row, d = c + 1;
      // All vertices of a pole row coincide. The top band would collapse a-b and the bottom band
      // c-d, so each leaves out that triangle; the default sphere has 960 triangles, not 1024.
      if (i > 0) m->indices.insert(m->indices.end(), {a, b, c});
      if (i < rings - 1) m->indices.insert(m->indices.end(), {b, d, c});
    }
  m->MarkChanged();
  return m;
}

std::shared_ptr<Mesh> MakeLathe(const std::vector<glm::vec2>& profile, int segments) {
  segments = std::max(segments, 3);
  auto m = std::make_shared<Mesh>();
  m->name = "Lathe";
  // One point spans no surface, so the result is an empty mesh, not null.
  if (profile.size() < 2) {
    m->MarkChanged();
    return m;
  }
  float low = profile.front().y, high = profile.front().y;
  for (auto& p : profile) {
    low = std::min(low, p.y);
    high = std::max(high, p.y);
  }
  // Keeps the division for v finite when all points have the same height; v is then 0 throughout.
  const float span = std::max(high - low, 1e-6f);
  const size_t count = profile.size();
  for (size_t k = 0; k < count; ++k) {
    // Smooth normal from the neighbouring profile points, turned outwards.
    const glm::vec2 prev = profile[k == 0 ? 0 : k - 1], next = profile[std::min(k + 1, count - 1)];
    glm::vec2 t = next - prev;
    // Coinciding neighbours give no direction; an upright tangent stands in and yields the outward
    // normal (1, 0).
    if (glm::length(t) < 1e-9f) t = {0, 1};
    // A quarter turn: the upward tangent (0, 1) becomes (1, 0), away from the axis. This relies on
    // the profile running from the bottom up.
    const glm::vec2 n2 = glm::normalize(glm::vec2(t.y, -t.x));
    for (int j = 0; j <= segments; ++j) {
      const float theta = glm::two_pi<float>() * float(j) / float(segments);
      const float c = std::cos(theta), s = std::sin(theta);
      m->positions.emplace_back(profile[k].x * c, profile[k].y, profile[k].x * s);
      m->normals.push_back(glm::normalize(glm::vec3(n2.x * c, n2.y, n2.x * s)));
      m->uvs.emplace_back(float(j) / float(segments), (profile[k].y - low) / span);
    }
  }
  const uint32_t row = uint32_t(segments) + 1;
  for (size_t k = 0; k + 1 < count; ++k)
    for (int j = 0; j < segments; ++j) {
      const uint32_t a = uint32_t(k) * row + uint32_t(j), b = a + 1, c = a + row, d = c + 1;
      // Skip triangles that collapse onto the axis.
      if (profile[k].x > 0.0f) m->indices.insert(m->indices.end(), {a, c, b});
      if (profile[k + 1].x > 0.0f) m->indices.insert(m->indices.end(), {c, d, b});
    }
  // Tells which end is the top, so that each cap faces away from the body; equal heights count as
  // rising.
  const bool rising = profile.back().y >= profile.front().y;
  if (profile.front().x > 0.0f) AddCap(*m, profile.front().x, profile.front().y, segments, !rising);
  if (profile.back().x > 0.0f) AddCap(*m, profile.back().x, profile.back().y, segments, rising);
  m->MarkChanged();
  return m;
}

std::shared_ptr<Mesh> MakeCylinder(float radius, float height, int segments) {
  // Both points have the vertical tangent, so the side normals are horizontal, and a radius above
  // zero makes MakeLathe add both caps.
  auto m = MakeLathe({{radius, -height * 0.5f}, {radius, height * 0.5f}}, segments);
  m->name = "Cylinder";
  return m;
}

std::shared_ptr<Mesh> MakeQuad(float width, float height) {
  auto m = std::make_shared<Mesh>();
  m->name = "Quad";
  const float hw = width * 0.5f, hh = height * 0.5f;
  m->positions = {{-hw, -hh, 0}, {hw, -hh, 0}, {hw, hh, 0}, {-hw, hh, 0}};
  m->normals.assign(4, glm::vec3(0, 0, -1));
  m->uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // With u along +x and v along +y, AddFace would face +z; here the order 0, 2, 1 turns the
  // winding to -z to match the normals.
  m->indices = {0, 2, 1, 0, 3, 2};
  m->MarkChanged();
  return m;
}

std::shared_ptr<Mesh> MakePlane(float width, float depth, glm::vec2 uvRepeat) {
  auto m = std::make_shared<Mesh>();
  m->name = "Plane";
  // x × -z = +y, so the face looks up and v grows towards -z.
  AddFace(*m, glm::vec3(0.0f), glm::vec3(width * 0.5f, 0, 0), glm::vec3(0, 0, -depth * 0.5f), uvRepeat);
  m->MarkChanged();
  return m;
}

}  // namespace engine
