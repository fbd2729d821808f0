#pragma once
#include <glm/vec3.hpp>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Pindrake {

// The object "Selection": the ball carousel (first child), the alley carousel
// (second), and the camera the tiles are picked through, with its light
// (third). The carousels start hidden; the selection page shows them.
// `origin` keeps the rows out of sight of the scene's other cameras.
engine::GameObject* BuildSelection(engine::Engine& engine, const glm::vec3& origin, bool tagCamera);

}  // namespace Pindrake
