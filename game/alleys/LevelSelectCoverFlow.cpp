/*
 * Turns the alley row's tiles through the base class's BeforeGlide hook: the tile at _selectedItem
 * eases towards the camera, the others ease back to no rotation. The camera is kept in _target
 * once found, and until then no tile turns.
 */
#include "game/alleys/LevelSelectCoverFlow.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/Engine.h"
#include "game/common/PreferenceKeys.h"

namespace Pindrake {

namespace {
const CoverFlow::Member kAlleyRow{
    "level_", PreferenceKeys::alleyInUse, PreferenceKeys::alleyHighlighted, PreferenceKeys::levelSelectMoving, false,
    false};
}  // namespace

LevelSelectCoverFlow::LevelSelectCoverFlow() : CoverFlow(kAlleyRow) {}

void LevelSelectCoverFlow::BeforeGlide() {
  for (size_t i = 0; i < _items.size(); ++i) LookAt(static_cast<int>(i));
}

void LevelSelectCoverFlow::LookAt(int index) {
  if (!_target) _target = _currentCamera ? _currentCamera : FindCamera();
  if (!_target) return;
  auto* tile = _items[static_cast<size_t>(index)];
  glm::quat goal(1.0f, 0.0f, 0.0f, 0.0f);
  if (index == _selectedItem) {
    const glm::vec3 toCamera = _target->position() - tile->position();
    // A tile almost at the camera's position gives no direction to normalise, so its goal stays
    // the identity rotation.
    if (glm::length(toCamera) > 1e-4f) goal = glm::quatLookAtLH(glm::normalize(toCamera), glm::vec3(0.0f, 1.0f, 0.0f));
  }
  // The clamp stops a long frame from turning past the goal: at rate 6, a deltaTime of 0.05 gives
  // 0.3, while 0.2 gives 1.2, cut to 1.
  const float t = glm::clamp(engine().time.deltaTime * _rotationTime, 0.0f, 1.0f);
  tile->SetRotation(glm::slerp(tile->rotation(), goal, t));
}

}  // namespace Pindrake
