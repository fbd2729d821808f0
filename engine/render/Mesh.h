#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/GpuDevice.h"

namespace engine {

struct Bounds {
  glm::vec3 min{0.0f};
  glm::vec3 max{0.0f};
  glm::vec3 center() const { return (min + max) * 0.5f; }
  glm::vec3 size() const { return max - min; }
};

// Triangle mesh on the CPU, copied to the GPU on first draw and again after
// MarkChanged(). Triangles wind so that cross(b - a, c - a) points out of the
// front face. Normals, uvs and colours are optional (empty, or one per position).
class Mesh {
 public:
  Mesh() = default;
  ~Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  std::string name;
  std::vector<glm::vec3> positions;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec2> uvs;
  std::vector<glm::vec4> colours;
  std::vector<uint32_t> indices;

  // Call after editing the arrays: bounds are recomputed and the GPU copy refreshed.
  void MarkChanged();
  void Clear();
  const Bounds& bounds() const { return _bounds; }
  uint64_t version() const { return _version; }
  size_t triangleCount() const { return indices.size() / 3; }
  // Flat per-triangle normals averaged at shared vertices.
  void RecalculateNormals();

  // Renderer side: uploads when needed and draws the triangles.
  void Draw(const GpuDeviceRef& device);

 private:
  void Upload(const GpuDeviceRef& device);
  void ReleaseGpu();

  Bounds _bounds;
  uint64_t _version = 0;
  uint64_t _uploadedVersion = ~uint64_t(0);
  GpuDeviceRef _device;
  unsigned _vao = 0, _vbo = 0, _ibo = 0;
  int _uploadedIndexCount = 0;
};

}  // namespace engine
