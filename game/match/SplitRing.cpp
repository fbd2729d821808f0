#include "game/match/SplitRing.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace Pindrake {

void SplitRing::Awake() { Show(_shown); }

void SplitRing::Show(bool shown) {
  _shown = shown;
  if (auto* renderer = GetComponent<engine::MeshRenderer>()) renderer->mesh = shown ? _ring : nullptr;
}

std::shared_ptr<engine::Mesh> SplitRing::MakeMesh(float innerRadius, float outerRadius, int segments) {
  auto m = std::make_shared<engine::Mesh>();
  m->name = "SplitRing";
  for (int i = 0; i < segments; ++i) {
    const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
    const glm::vec3 d(std::cos(a), std::sin(a), 0.0f);
    m->positions.push_back(d * innerRadius);
    m->positions.push_back(d * outerRadius);
    m->uvs.push_back({0.0f, 0.0f});
    m->uvs.push_back({1.0f, 1.0f});
  }
  m->normals.assign(m->positions.size(), glm::vec3(0, 0, -1));
  for (int i = 0; i < segments; ++i) {
    const auto in = static_cast<uint32_t>(2 * i), out = in + 1;
    const auto nextIn = static_cast<uint32_t>(2 * ((i + 1) % segments)), nextOut = nextIn + 1;
    // Wound as the quad is, front face toward -z.
    m->indices.insert(m->indices.end(), {in, nextOut, out, in, nextIn, nextOut});
  }
  m->MarkChanged();
  return m;
}

}  // namespace Pindrake
