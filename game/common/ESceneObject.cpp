/*
 * Collects object positions into a new vector.
 */
#include "game/common/ESceneObject.h"

#include "engine/GameObject.h"

namespace Pindrake::ESceneObject {

// Each pointer is read unchecked, so none may be null; an empty span gives an empty vector.
std::vector<glm::vec3> GetPositions(std::span<engine::GameObject* const> objects) {
  std::vector<glm::vec3> positions;
  positions.reserve(objects.size());
  for (const auto* o : objects) positions.push_back(o->position());
  return positions;
}

}  // namespace Pindrake::ESceneObject
