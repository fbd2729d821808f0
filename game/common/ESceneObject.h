#pragma once
#include <span>
#include <vector>

#include <glm/vec3.hpp>

namespace engine {
class GameObject;
}

namespace Pindrake::ESceneObject {

// The world positions of the objects, in order.
std::vector<glm::vec3> GetPositions(std::span<engine::GameObject* const> objects);

}  // namespace Pindrake::ESceneObject
