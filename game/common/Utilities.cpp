/*
 * Helpers that edit text, gather and order scene objects, lay out carousel points and answer
 * questions of angle and parentage. Nothing is kept between calls. The tag search sorts through
 * CompareObjectNames, and the vector form of SetupLerpPoints passes its items to the span form.
 */
#include "game/common/Utilities.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/Engine.h"
#include "game/common/Tags.h"

namespace Pindrake::Utilities {

std::string ReplaceFirst(std::string text, const std::string& mark, const std::string& with) {
  if (const auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), with);
  return text;
}

std::vector<engine::GameObject*> FindObjectsWithTagAndSortByName(const engine::Engine& engine,
                                                                 const std::string& tag) {
  auto objects = engine.FindGameObjectsWithTag(tag);
  // Stable, so objects that share a name stay in the order the engine returned them.
  std::stable_sort(objects.begin(), objects.end(), [](const engine::GameObject* a, const engine::GameObject* b) {
    return CompareObjectNames(a, b) < 0;
  });
  return objects;
}

int CompareObjectNames(const engine::GameObject* x, const engine::GameObject* y) {
  // std::string::compare is ordinal on chars; compare as unsigned so bytes above
  // 127 (never in scene names, but possible) still order consistently.
  const std::string& a = x->name();
  const std::string& b = y->name();
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  // Equal up to the shorter length: the shorter name goes first, so "Pin1" precedes "Pin10".
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

std::vector<glm::vec3> SetupLerpPoints(std::span<engine::GameObject* const> items) {
  std::vector<glm::vec3> points;
  // Without this exit 2 * n - 1 would wrap round for n = 0 and ask for a huge reserve.
  if (items.empty()) return points;
  const size_t n = items.size();
  points.reserve(2 * n - 1);
  for (size_t i = 0; i < n; ++i) {
    glm::vec3 p = items[n - 1 - i]->position();
    p.x = -p.x;
    points.push_back(p);
  }
  // For three items the loop above gave 2, 1, 0 mirrored; here i = 3 and 4 give items 1 and 2 as
  // they stand.
  for (size_t i = n; i < 2 * n - 1; ++i) points.push_back(items[i - n + 1]->position());
  return points;
}

std::vector<glm::vec3> SetupLerpPoints(const std::vector<engine::GameObject*>& items) {
  return SetupLerpPoints(std::span<engine::GameObject* const>(items));
}

float AngleSigned(const glm::vec3& v1, const glm::vec3& v2, const glm::vec3& n) {
  // Both products grow alike with the lengths of v1 and v2, so only n must be of unit length. From
  // x to y about z gives +90.
  return std::atan2(glm::dot(n, glm::cross(v1, v2)), glm::dot(v1, v2)) * 57.29578f;
}

bool IsAlleyFloor(const engine::GameObject* object) {
  for (; object; object = object->parent())
    if (object->CompareTag(Tags::alleyFloor)) return true;
  return false;
}

}  // namespace Pindrake::Utilities
