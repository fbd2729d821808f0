#pragma once
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace engine {

// Procedural meshes, centred on the origin unless said otherwise.

// Axis-aligned box; each face has its own vertices and uvs 0..1.
std::shared_ptr<Mesh> MakeBox(const glm::vec3& size);
// Latitude/longitude sphere; u runs round the equator, v from the top pole down.
std::shared_ptr<Mesh> MakeSphere(float radius, int segments = 32, int rings = 16);
// Surface of revolution about the y axis. `profile` is (radius, height) from the
// bottom up; normals are smooth along the profile. Ends with a radius above zero
// get flat caps. u runs round, v is the height from the lowest to the highest point.
std::shared_ptr<Mesh> MakeLathe(const std::vector<glm::vec2>& profile, int segments = 32);
// Upright cylinder along y with caps.
std::shared_ptr<Mesh> MakeCylinder(float radius, float height, int segments = 32);
// Quad in the xy plane facing -z (towards a camera that looks along +z); u along +x.
std::shared_ptr<Mesh> MakeQuad(float width, float height);
// Floor plane in the xz plane facing +y; uvs repeat `uvRepeat` times over the plane.
std::shared_ptr<Mesh> MakePlane(float width, float depth, glm::vec2 uvRepeat = glm::vec2(1.0f));

}  // namespace engine
