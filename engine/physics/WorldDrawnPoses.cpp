// The poses bodies are drawn at between two physics steps.
#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

namespace {

glm::mat4 PoseMatrix(const glm::vec3& position, const glm::quat& rotation) {
  return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
}

}  // namespace

// Where the step starts from: the last step's end, or wherever code put the object.
void PhysicsWorld::Impl::RecordStepStart() {
  for (auto& b : bodies) {
    if (!b->rigidbody) continue;
    b->drawnFrom = {b->owner->position(), b->owner->rotation()};
  }
}

void PhysicsWorld::Impl::RecordStepEnd() {
  for (auto& b : bodies) {
    if (!b->rigidbody) continue;
    b->drawnTo = {b->owner->position(), b->owner->rotation()};
    b->drawnVersion = b->owner->transformVersion();
    b->drawnKnown = true;
  }
}

void PhysicsWorld::Impl::DrawnCorrections(float fraction, std::vector<DrawnCorrection>& out) const {
  out.clear();
  const float t = glm::clamp(fraction, 0.0f, 1.0f);
  for (const auto& b : bodies) {
    if (!b->rigidbody || !b->drawnKnown || b->owner->destroyed()) continue;
    // Moved by code since the step (a reset, a re-stood pin): drawn where it is, no smear.
    if (b->owner->transformVersion() != b->drawnVersion) continue;
    const PhysicsBody::StepPose& from = b->drawnFrom;
    const PhysicsBody::StepPose& to = b->drawnTo;
    if (from.position == to.position && from.rotation == to.rotation) continue;
    const glm::vec3 position = glm::mix(from.position, to.position, t);
    const glm::quat rotation = glm::slerp(from.rotation, to.rotation, t);
    out.push_back({b->owner, PoseMatrix(position, rotation) * glm::inverse(PoseMatrix(to.position, to.rotation))});
  }
}

}  // namespace engine
