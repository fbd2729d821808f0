// One fixed step: kinematic moves, forces, equal sub-steps, and the bodies'
// poses written back to their objects.
#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using bullet::ToBt;
using bullet::ToGlm;

namespace {

// Bounds the work of one very long step; past this count the sub-steps grow longer than maxSubstep
// instead.
constexpr int kMaxSubstepsPerStep = 2400;

void ApplyInputs(PhysicsBody& b, float h) {
  const Rigidbody::StepInputs& in = b.rigidbody->stepInputs();
  btRigidBody& body = *b.body;
  const bool push = in.acceleration != glm::vec3(0.0f);
  const bool turn = in.torque != glm::vec3(0.0f) || in.angularAcceleration != glm::vec3(0.0f);
  // Returning before activate lets a body with no input stay asleep.
  if (!push && !turn) return;
  if (push) body.setLinearVelocity(body.getLinearVelocity() + ToBt(in.acceleration * h) * body.getLinearFactor());
  if (turn) {
    // Torque passes through the inverse inertia, so heavy bodies turn less; angular acceleration
    // is added as it is, whatever the mass.
    const btVector3 alpha = body.getInvInertiaTensorWorld() * ToBt(in.torque) + ToBt(in.angularAcceleration);
    body.setAngularVelocity(body.getAngularVelocity() + alpha * h * body.getAngularFactor());
  }
  body.activate(true);
}

// Holds frozen axes exactly and the spin under its limit.
void Restrain(PhysicsBody& b) {
  Rigidbody& rb = *b.rigidbody;
  btRigidBody& body = *b.body;
  btVector3 w = body.getAngularVelocity();
  const float limit = rb.maxAngularVelocity();
  // Scales the whole vector, so the spin axis is kept: a limit of 7 and a speed of 14 give a
  // factor of 0.5.
  if (w.length2() > limit * limit) body.setAngularVelocity(w * (limit / w.length()));
  const RigidbodyConstraints frozen = rb.constraints();
  if (frozen == RigidbodyConstraints::None) return;
  body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
  body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
  btTransform t = body.getWorldTransform();
  // Taken just before the simulation ran. Putting the old coordinate back stops solver corrections
  // from adding up to a slow drift.
  const btVector3& before = b.preTransform.getOrigin();
  btVector3 origin = t.getOrigin();
  if (HasAny(frozen, RigidbodyConstraints::FreezePositionX)) origin.setX(before.x());
  if (HasAny(frozen, RigidbodyConstraints::FreezePositionY)) origin.setY(before.y());
  if (HasAny(frozen, RigidbodyConstraints::FreezePositionZ)) origin.setZ(before.z());
  t.setOrigin(origin);
  // The old basis returns only when all rotation is frozen; with some axes free, the angular
  // factor alone does the holding.
  if ((frozen & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation)
    t.setBasis(b.preTransform.getBasis());
  body.setWorldTransform(t);
}

}  // namespace

void PhysicsWorld::Impl::Step(float dt) {
  Sync();
  if (!(dt > 0.0f)) return;
  // Equal sub-steps, none longer than the locked rate allows: a step
  // simulates exactly its own time, and kinematic moves come out even.
  const int count = std::clamp(int(std::ceil(double(dt) / maxSubstep - 1e-4)), 1, kMaxSubstepsPerStep);
  // If maxSubstep were 0.005, a dt of 0.02 would give 4 sub-steps of 0.005. The 1e-4 taken off
  // before rounding up keeps a ratio of 4.00001 from becoming 5.
  const float h = float(double(dt) / count);
  RecordStepStart();
  BeginMoves(dt);
  for (int i = 0; i < count; ++i) Substep(h, i, count);
  // Cleared only after the loop, since every sub-step applies the same inputs.
  for (auto* rb : rigidbodies) rb->ClearStepInputs();
  contacts.FinishStep();
  WriteBack();
  RecordStepEnd();
  // Comes last, so callbacks see final poses, and an object they move no longer matches the
  // version RecordStepEnd stored.
  Dispatch();
}

// Kinematic targets are reached over the step's sub-steps.
void PhysicsWorld::Impl::BeginMoves(float span) {
  for (auto& b : bodies) {
    Rigidbody* rb = b->rigidbody;
    if (!rb || !b->isKinematic() || !rb->hasMoveTarget()) continue;
    // A target may give only a rotation or only a position; the other half stays at the owner's
    // present pose.
    const glm::quat rotation = glm::normalize(rb->TakeMoveRotation().value_or(b->owner->rotation()));
    const glm::vec3 position = rb->TakeMovePosition().value_or(b->owner->position());
    b->moveFrom = b->body->getWorldTransform();
    // The body's origin is its centre of mass. With no rotation, a position of y = 1 and a com of
    // y = 0.5 put it at y = 1.5.
    b->moveTo = bullet::MakeTransform(rotation, position + rotation * b->com);
    b->moving = true;
    btVector3 linear, angular;
    // The velocity covers the whole step, so bodies in contact are pushed at the speed of the
    // move.
    btTransformUtil::calculateVelocity(b->moveFrom, b->moveTo, span, linear, angular);
    b->body->setLinearVelocity(linear);
    b->body->setAngularVelocity(angular);
  }
}

void PhysicsWorld::Impl::Substep(float h, int index, int count) {
  for (auto& b : bodies) {
    if (!b->rigidbody || !b->inWorld) continue;
    if (b->dynamic) {
      ApplyInputs(*b, h);
      b->preTransform = b->body->getWorldTransform();
    } else if (b->moving) {
      // With four sub-steps t is 0.25, 0.5, 0.75 and 1. Each pose is measured from moveFrom, so no
      // error builds up and the last one lands on the target.
      const float t = float(index + 1) / float(count);
      btTransform next;
      next.setOrigin(b->moveFrom.getOrigin().lerp(b->moveTo.getOrigin(), t));
      next.setRotation(b->moveFrom.getRotation().slerp(b->moveTo.getRotation(), t));
      b->body->setWorldTransform(next);
    }
    b->preVelocity = ToGlm(b->body->getLinearVelocity());
  }
  // Zero maximum sub-steps makes Bullet advance by exactly h once, without its own time
  // accumulator.
  bullet->world.stepSimulation(h, 0, h);
  for (auto& b : bodies)
    if (b->rigidbody && b->inWorld && b->dynamic) Restrain(*b);
  // Gathered in each sub-step, because the next simulation call updates the contacts Bullet holds.
  contacts.Collect(bullet->dispatcher);
  CollectTriggers();
}

void PhysicsWorld::Impl::WriteBack() {
  for (auto& b : bodies) {
    if (!b->rigidbody || !b->inWorld || !b->body->isActive()) continue;
    if (b->isKinematic() && !b->moving) continue;  // nothing moved it
    b->moving = false;
    glm::vec3 position;
    glm::quat rotation;
    b->OwnerPose(position, rotation);
    // Setting the pose counts as a transform change, so the versions are recorded below; otherwise
    // the next Sync would take it for a move by hand.
    b->owner->SetPosition(position);
    b->owner->SetRotation(rotation);
  }
  // After all of them: a body's object may sit under another's.
  for (auto& b : bodies)
    if (b->rigidbody) b->RecordVersions();
}

}  // namespace engine
