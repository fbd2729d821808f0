/*
 * Projects the eight corners of a box to the screen and returns the smallest rectangle round them.
 */
#include "engine/render/ScreenBounds.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

std::optional<ScreenRect> ProjectedRect(const Camera& camera, const MeshRenderer& renderer) {
  if (!renderer.mesh) return std::nullopt;
  return ProjectedRect(camera, renderer.mesh->bounds(), renderer.gameObject().localToWorldMatrix());
}

std::optional<ScreenRect> ProjectedRect(const Camera& camera, const Bounds& box, const glm::mat4& toWorld) {
  // Starts inside out, so the first corner sets both ends.
  ScreenRect rect{glm::vec2(1e30f), glm::vec2(-1e30f)};
  for (int corner = 0; corner < 8; ++corner) {
    // Each bit picks an axis's end: corner 5 (binary 101) is max x, min y, max z.
    const glm::vec3 local{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                          corner & 4 ? box.max.z : box.min.z};
    const glm::vec3 screen = camera.WorldToScreenPoint(glm::vec3(toWorld * glm::vec4(local, 1.0f)));
    // One corner at or behind the camera voids the whole rectangle.
    if (screen.z <= 0.0f) return std::nullopt;
    rect.min = glm::min(rect.min, glm::vec2(screen));
    rect.max = glm::max(rect.max, glm::vec2(screen));
  }
  return rect;
}

}  // namespace engine
