// Procedural meshes: winding, normals and shape.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/MeshBuilders.h"

using namespace engine;

TEST(MeshBuilders, TrianglesFaceOutAlongTheirNormals) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    bool closed;  // every normal points away from the centre
  };
  const std::vector<glm::vec2> vase = {{1.0f, 0.0f}, {2.0f, 1.0f}, {0.8f, 3.0f}, {1.2f, 4.0f}, {0.0f, 4.5f}};
  const Case cases[] = {
      {"box", [] { return MakeBox({2, 3, 4}); }, true},
      {"sphere", [] { return MakeSphere(1.5f, 24, 12); }, true},
      {"cylinder", [] { return MakeCylinder(1.0f, 3.0f, 20); }, true},
      {"lathe", [&] { return MakeLathe(vase, 24); }, false},
      {"quad", [] { return MakeQuad(2, 1); }, false},
      {"plane", [] { return MakePlane(4, 8); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto mesh = c.make();
    ASSERT_GT(mesh->triangleCount(), 0u);
    // The loop below looks up normals with position indices, so the counts must match first.
    ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
    ASSERT_EQ(mesh->uvs.size(), mesh->positions.size());
    const glm::vec3 centre = mesh->bounds().center();
    int wrong = 0, inward = 0;
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
      const auto a = mesh->indices[i], b = mesh->indices[i + 1], d = mesh->indices[i + 2];
      const glm::vec3 face = glm::cross(mesh->positions[b] - mesh->positions[a], mesh->positions[d] - mesh->positions[a]);
      // A triangle collapsed to a line or point, as can happen where a ring shrinks onto the axis,
      // has no facing and would count as wrong below.
      if (glm::length(face) < 1e-9f) continue;
      const glm::vec3 n = mesh->normals[a] + mesh->normals[b] + mesh->normals[d];
      // Only the sign matters, so neither vector is normalised; the summed normals stand for the
      // triangle's average direction.
      if (glm::dot(face, n) <= 0.0f) ++wrong;
      const glm::vec3 mid = (mesh->positions[a] + mesh->positions[b] + mesh->positions[d]) / 3.0f;
      // Quads and planes are left out because their centre lies in their own surface: the dot
      // product would be about 0 and count as inward.
      if (c.closed && glm::dot(face, mid - centre) <= 0.0f) ++inward;
    }
    EXPECT_EQ(wrong, 0) << "triangles wound against their normals";
    EXPECT_EQ(inward, 0) << "triangles facing into a closed body";
    for (auto& n : mesh->normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);
  }
}

TEST(MeshBuilders, LatheFollowsItsProfileWithSmoothNormalsAndCaps) {
  // A pot: flat base of radius 1, widest (2) at height 1, open to the axis at the top.
  const std::vector<glm::vec2> profile = {{1.0f, 0.0f}, {1.8f, 0.5f}, {2.0f, 1.0f}, {1.8f, 1.5f}, {0.0f, 2.0f}};
  const auto mesh = MakeLathe(profile, 16);
  EXPECT_NEAR(mesh->bounds().min.y, 0.0f, 1e-6f);
  EXPECT_NEAR(mesh->bounds().max.y, 2.0f, 1e-6f);
  EXPECT_NEAR(mesh->bounds().max.x, 2.0f, 1e-5f);
  bool downCap = false, upCap = false;
  for (size_t i = 0; i < mesh->positions.size(); ++i) {
    const glm::vec3 p = mesh->positions[i], n = mesh->normals[i];
    const float r = glm::length(glm::vec2(p.x, p.z));
    // The profile is symmetric about this ring: the segments below and above it have outward
    // normals along (0.5, -0.2) and (0.5, 0.2), whose vertical parts cancel.
    if (std::abs(p.y - 1.0f) < 1e-6f && r > 1.99f) {
      // At the widest ring the smooth normal points straight out.
      EXPECT_NEAR(n.y, 0.0f, 1e-4f);
      EXPECT_NEAR(glm::dot(glm::vec2(n.x, n.z), glm::vec2(p.x, p.z) / r), 1.0f, 1e-4f);
    }
    // Only a cap's own vertices pass: the side wall leaves the base from (1, 0) to (1.8, 0.5), so
    // its normal has y of about -0.85.
    if (p.y == 0.0f && n.y < -0.999f) downCap = true;
    // The last slope, from (1.8, 1.5) to (0, 2), has a normal with y of about 0.96, which stays
    // below the limit.
    if (p.y == 2.0f && n.y > 0.999f) upCap = true;
  }
  EXPECT_TRUE(downCap) << "the base (radius 1) is capped";
  EXPECT_FALSE(upCap) << "the top closes on the axis and needs no cap";
}
