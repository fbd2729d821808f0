/*
 * Holds triangle data on the CPU and mirrors it lazily into GL buffers. MarkChanged raises a
 * version number, and Draw uploads when that number or the device differs from the last upload.
 * Edits to the public arrays therefore reach the screen only after MarkChanged, which
 * RecalculateNormals and Clear call themselves.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/render/GL.h"

namespace engine {

namespace {
// Interleaved vertex: position, normal, uv, colour.
constexpr int kFloatsPerVertex = 3 + 3 + 2 + 4;
}  // namespace

Mesh::~Mesh() { ReleaseGpu(); }

void Mesh::MarkChanged() {
  ++_version;
  if (positions.empty()) {
    _bounds = {};
    return;
  }
  // Seeded from a real vertex rather than zero, so a mesh spanning x 5 to 7 gets min 5 and not 0.
  _bounds.min = _bounds.max = positions.front();
  for (auto& p : positions) {
    _bounds.min = glm::min(_bounds.min, p);
    _bounds.max = glm::max(_bounds.max, p);
  }
}

void Mesh::Clear() {
  positions.clear();
  normals.clear();
  uvs.clear();
  colours.clear();
  indices.clear();
  MarkChanged();
}

void Mesh::RecalculateNormals() {
  normals.assign(positions.size(), glm::vec3(0.0f));
  // An incomplete last triangle is ignored: 7 indices give the triangles at 0 and 3. Indices must
  // lie within positions, as nothing checks them.
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const auto a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // Unnormalised: larger triangles weigh more.
    const glm::vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
    normals[a] += n;
    normals[b] += n;
    normals[c] += n;
  }
  for (auto& n : normals) {
    const float len = glm::length(n);
    // Vertices in no triangle, or only in degenerate ones, have a sum near zero; they get an up
    // normal instead of a division by zero.
    n = len > 1e-12f ? n / len : glm::vec3(0, 1, 0);
  }
  MarkChanged();
}

void Mesh::ReleaseGpu() {
  // GL names are deleted only while their device lives; the handles are forgotten either way.
  if (IsAlive(_device)) {
    glDeleteVertexArrays(1, &_vao);
    glDeleteBuffers(1, &_vbo);
    glDeleteBuffers(1, &_ibo);
  }
  _vao = _vbo = _ibo = 0;
  _device.reset();
  // The all-ones value differs from a fresh mesh's version 0, so the first Draw uploads even if
  // MarkChanged was never called.
  _uploadedVersion = ~uint64_t(0);
}

void Mesh::Upload(const GpuDeviceRef& device) {
  if (_device != device) ReleaseGpu();
  if (!_vao) {
    _device = device;
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glGenBuffers(1, &_ibo);
  }
  const size_t n = positions.size();
  // One staging list for every mesh, kept: meshes that change while shown
  // (text, trails) upload without allocating.
  static std::vector<float> data;
  data.resize(n * kFloatsPerVertex);
  for (size_t i = 0; i < n; ++i) {
    float* v = &data[i * kFloatsPerVertex];
    // The fallback is chosen per vertex, so an attribute array that is empty or too short is
    // filled with up, zero uv or white.
    const glm::vec3 nrm = i < normals.size() ? normals[i] : glm::vec3(0, 1, 0);
    const glm::vec2 uv = i < uvs.size() ? uvs[i] : glm::vec2(0.0f);
    const glm::vec4 col = i < colours.size() ? colours[i] : glm::vec4(1.0f);
    const float values[kFloatsPerVertex] = {positions[i].x, positions[i].y, positions[i].z, nrm.x, nrm.y, nrm.z,
                                            uv.x, uv.y, col.r, col.g, col.b, col.a};
    std::copy(std::begin(values), std::end(values), v);
  }
  glBindVertexArray(_vao);
  glBindBuffer(GL_ARRAY_BUFFER, _vbo);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
  // Bound while the vertex array is bound, which records it; Draw then needs only the vertex
  // array.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)), indices.data(), GL_STATIC_DRAW);
  const GLsizei stride = kFloatsPerVertex * sizeof(float);
  const int sizes[] = {3, 3, 2, 4};
  size_t offset = 0;
  // Attributes 0 to 3 start at floats 0, 3, 6 and 8 of the 12 in each vertex.
  for (GLuint attr = 0; attr < 4; ++attr) {
    glEnableVertexAttribArray(attr);
    glVertexAttribPointer(attr, sizes[attr], GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset * sizeof(float)));
    offset += size_t(sizes[attr]);
  }
  glBindVertexArray(0);
  // Draw uses this count, not indices.size(), so it matches the buffer even if the array was
  // edited since.
  _uploadedIndexCount = int(indices.size());
  _uploadedVersion = _version;
}

void Mesh::Draw(const GpuDeviceRef& device) {
  if (!IsAlive(device) || indices.empty() || positions.empty()) return;
  if (_uploadedVersion != _version || _device != device) Upload(device);
  glBindVertexArray(_vao);
  glDrawElements(GL_TRIANGLES, _uploadedIndexCount, GL_UNSIGNED_INT, nullptr);
  glBindVertexArray(0);
}

}  // namespace engine
