/*
 * Keeps the physics world's pose corrections for the frame and applies them to model matrices and
 * points. Queries use whatever the last Gather stored; without a physics world objects keep their
 * true transforms.
 */
#include "engine/render/DrawnTransforms.h"

#include "engine/Engine.h"

namespace engine {

void DrawnTransforms::Gather(const Engine& engine) {
  const auto* physics = engine.FindSystem<PhysicsWorld>();
  if (physics)
    physics->DrawnCorrections(engine.time.fixedStepFraction, _corrections);
  else
    _corrections.clear();
}

// Searches from the object upwards, so the nearest body wins. The pointer aims into _corrections
// and must not be kept across a Gather.
const glm::mat4* DrawnTransforms::CorrectionFor(const GameObject& object) const {
  if (_corrections.empty()) return nullptr;
  for (const GameObject* o = &object; o; o = o->parent())
    for (const DrawnCorrection& c : _corrections)
      if (c.object == o) return &c.worldToDrawn;
  return nullptr;
}

glm::mat4 DrawnTransforms::ModelMatrix(const GameObject& object) const {
  const glm::mat4* correction = CorrectionFor(object);
  // The correction acts on world coordinates, so it multiplies from the left, after the object's
  // own transform.
  return correction ? *correction * object.localToWorldMatrix() : object.localToWorldMatrix();
}

glm::vec3 DrawnTransforms::DrawnPoint(const GameObject& object, const glm::vec3& worldPoint) const {
  const glm::mat4* correction = CorrectionFor(object);
  return correction ? glm::vec3(*correction * glm::vec4(worldPoint, 1.0f)) : worldPoint;
}

}  // namespace engine
