#pragma once
// Small stateless scene operations shared by several components. A namespace
// rather than a class, so other parts of the game can add their own Utilities
// operations in their own files.
#include <span>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/Random.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Pindrake::Utilities {

// `text` with the first `mark` in it replaced by `with` (a string-table text's "{0}").
std::string ReplaceFirst(std::string text, const std::string& mark, const std::string& with);

// Active objects carrying `tag`, ordered by CompareObjectNames. The scenes name
// their objects so that this order is the one callers need ("Pin1", "Pin10",
// "Pin2", ...).
std::vector<engine::GameObject*> FindObjectsWithTagAndSortByName(const engine::Engine& engine,
                                                                 const std::string& tag);

// Byte-wise comparison of the two objects' names (they are plain ASCII):
// negative, zero or positive.
int CompareObjectNames(const engine::GameObject* x, const engine::GameObject* y);

// The 2N - 1 carousel stations for N items: the items mirrored across x = 0 from
// the last to the first, then the items from the second to the last. Item 0 is
// used once, mirrored (its x negated). Needs at least one item.
std::vector<glm::vec3> SetupLerpPoints(std::span<engine::GameObject* const> items);
std::vector<glm::vec3> SetupLerpPoints(const std::vector<engine::GameObject*>& items);

// Whether `object` is part of the lane's floor: tagged "AlleyFloor" itself,
// or one of the floor's untagged solid pieces under it.
bool IsAlleyFloor(const engine::GameObject* object);

// The angle from v1 to v2 about the axis n, in degrees within [-180, 180].
float AngleSigned(const glm::vec3& v1, const glm::vec3& v2, const glm::vec3& n);

// In-place shuffle drawing from `random`.
template <class T> void Shuffle(std::vector<T>& list, engine::Random& random) {
  size_t n = list.size();
  while (n > 1) {
    const size_t k = static_cast<size_t>(random.Range(0, static_cast<int>(n)));  // 0..n-1
    --n;
    std::swap(list[k], list[n]);
  }
}

}  // namespace Pindrake::Utilities
