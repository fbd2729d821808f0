#pragma once
#include <optional>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

namespace engine {

class Camera;
class MeshRenderer;
struct Bounds;

// A rectangle in a camera's screen pixels (origin bottom left, y up).
struct ScreenRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
  bool Overlaps(const ScreenRect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
};

// Where a renderer's mesh box lands on the camera's screen; none when part of
// it lies behind the camera or the renderer has no mesh.
std::optional<ScreenRect> ProjectedRect(const Camera& camera, const MeshRenderer& renderer);
// The same for a box placed in the world by `toWorld`.
std::optional<ScreenRect> ProjectedRect(const Camera& camera, const Bounds& box, const glm::mat4& toWorld);

}  // namespace engine
