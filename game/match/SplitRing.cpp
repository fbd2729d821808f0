/*
 * Builds a two-band ring mesh and switches it on and off by handing it to the object's
 * MeshRenderer or taking it away. The component keeps its own reference to the mesh, so hiding the
 * ring doesn't lose it. The wanted state is kept too, and Awake applies it again, so a Show that
 * found no renderer still counts.
 */
#include "game/match/SplitRing.h"

#include <array>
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

std::shared_ptr<engine::Mesh> SplitRing::MakeMesh(float innerRadius, float outerRadius, float edge, int segments) {
  auto m = std::make_shared<engine::Mesh>();
  m->name = "SplitRing";
  // The ring in its material's colour and a dark edge round it, so it
  // stands out on every bowler's board.
  const glm::vec4 dark(0.08f, 0.04f, 0.08f, 1.0f), light(1.0f);
  // Neighbouring bands share a radius but not vertices: each pushes its own two loops, so the
  // colours meet sharply instead of blending.
  const std::array<float, 3> radii{innerRadius, outerRadius - edge, outerRadius};
  const std::array<glm::vec4, 2> bands{light, dark};
  const auto loop = static_cast<uint32_t>(segments);
  for (size_t band = 0; band < bands.size(); ++band) {
    const auto first = static_cast<uint32_t>(m->positions.size());
    for (float radius : {radii[band], radii[band + 1]})
      for (int i = 0; i < segments; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(segments);
        m->positions.push_back(glm::vec3(std::cos(a), std::sin(a), 0.0f) * radius);
        m->colours.push_back(bands[band]);
      }
    for (uint32_t i = 0; i < loop; ++i) {
      // The outer twin of an inner vertex lies `loop` further on. With 48 segments the second band
      // starts at 96, and its last quad (i = 47) wraps `next` back to 96, closing the ring.
      const uint32_t in = first + i, next = first + (i + 1) % loop;
      // Wound as a quad is, front face toward -z.
      m->indices.insert(m->indices.end(), {in, next + loop, in + loop, in, next, next + loop});
    }
  }
  m->uvs.assign(m->positions.size(), glm::vec2(0.5f));
  m->normals.assign(m->positions.size(), glm::vec3(0, 0, -1));
  m->MarkChanged();
  return m;
}

}  // namespace Pindrake
