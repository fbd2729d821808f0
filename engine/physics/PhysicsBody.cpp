/*
 * Builds a Bullet body from an owner object and its colliders, and converts between the owner's
 * pose and the body's. The two differ by `com`, because Bullet puts a body's origin at its centre
 * of mass. BuildBody therefore settles the colliders first, then mass and `com`, then the shapes
 * shifted by `com`, and the rigid body last. BodyTransform and OwnerPose undo each other only
 * while `com` stays as it was when the shapes were built.
 */
#include "engine/physics/PhysicsBody.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using bullet::ToBt;
using bullet::ToGlm;

namespace {

btTransform ToBtTransform(const glm::mat4& m) {
  const glm::mat3 r(m);
  // glm indexes by column and btMatrix3x3 is filled by row, so r[1][0], column 1 of row 0, comes
  // second.
  btMatrix3x3 basis(r[0][0], r[1][0], r[2][0], r[0][1], r[1][1], r[2][1], r[0][2], r[1][2], r[2][2]);
  return btTransform(basis, btVector3(m[3][0], m[3][1], m[3][2]));
}

bool IsIdentity(const glm::mat4& m) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      if (std::abs(m[c][r] - (c == r ? 1.0f : 0.0f)) > 1e-6f) return false;
  return true;
}

glm::mat4 OwnerFrame(const GameObject& owner) {
  // Scale is left out on purpose of the result: its inverse takes world matrices into the owner's
  // axes while lengths stay in world units.
  return glm::translate(glm::mat4(1.0f), owner.position()) * glm::mat4_cast(owner.rotation());
}

}  // namespace

Collider* PhysicsBody::ColliderAt(int childIndex) const {
  if (colliders.empty()) return nullptr;
  // A child index means something only for a compound, whose children are added in the order of
  // `colliders`. A lone shape may report another index or -1, and then the first collider is the
  // answer.
  if (compound && childIndex >= 0 && size_t(childIndex) < colliders.size()) return colliders[size_t(childIndex)];
  return colliders.front();
}

btTransform PhysicsBody::BodyTransform() const {
  const glm::quat r = owner->rotation();
  // The offset turns with the owner: at position (0, 1, 0) with com (0, 0.5, 0) the origin is (0,
  // 1.5, 0) upright and (0, 0.5, 0) upside down.
  return bullet::MakeTransform(r, owner->position() + r * com);
}

void PhysicsBody::PlaceAtOwner() {
  const btTransform t = BodyTransform();
  body->setWorldTransform(t);
  // Without this Bullet would still interpolate from the pose before the teleport.
  body->setInterpolationWorldTransform(t);
  moving = false;
}

void PhysicsBody::OwnerPose(glm::vec3& position, glm::quat& rotation) const {
  const btTransform& t = body->getWorldTransform();
  rotation = glm::normalize(ToGlm(t.getRotation()));
  position = ToGlm(t.getOrigin()) - rotation * com;
}

void PhysicsBody::RecordVersions() {
  versions.resize(colliders.size() + 1);
  versions[0] = owner->transformVersion();
  for (size_t i = 0; i < colliders.size(); ++i) versions[i + 1] = colliders[i]->gameObject().transformVersion();
}

bool PhysicsBody::SameMembers(const Rigidbody* rb, const std::vector<Collider*>& list) const {
  // Order counts as well as content, since child indices are positions in this list.
  return rb == rigidbody && list == colliders;
}

std::unique_ptr<PhysicsBody> BuildBody(GameObject* owner, Rigidbody* rb, std::vector<Collider*> colliders, Log& log) {
  auto out = std::make_unique<PhysicsBody>();
  out->owner = owner;
  out->rigidbody = rb;
  out->ownerId = owner->id();
  out->scale = owner->lossyScale();

  // A body is wholly solid or wholly a trigger: Bullet decides contact
  // response per body, not per child.
  const bool anySolid = std::any_of(colliders.begin(), colliders.end(), [](Collider* c) { return !c->isTrigger(); });
  if (rb && anySolid && std::any_of(colliders.begin(), colliders.end(), [](Collider* c) { return c->isTrigger(); })) {
    log.Warning("Rigidbody on " + owner->name() + ": trigger colliders on a solid body are ignored");
    std::erase_if(colliders, [](Collider* c) { return c->isTrigger(); });
  }
  out->colliders = std::move(colliders);
  // `anySolid` still holds after the removal above, which takes out triggers only. A body without
  // colliders is not a trigger.
  out->trigger = !out->colliders.empty() && !anySolid;

  // Mass properties in the owner's frame: centre of volume, then inertia
  // about it by the parallel-axis rule.
  const glm::mat4 fromWorld = glm::inverse(OwnerFrame(*owner));
  std::vector<glm::mat4> toOwner;
  std::vector<ShapeMass> masses;
  float volume = 0.0f;
  glm::vec3 weighted(0.0f), plain(0.0f);
  for (Collider* c : out->colliders) {
    toOwner.push_back(fromWorld * c->gameObject().localToWorldMatrix());
    masses.push_back(c->MassIn(toOwner.back()));
    volume += masses.back().volume;
    weighted += masses.back().volume * masses.back().centroid;
    plain += masses.back().centroid;
  }
  glm::vec3 unitInertia(1.0f);
  if (rb) {
    glm::vec3 com(0.0f);
    // Centroids are weighted by volume; if all shapes are flat, their plain average stands in and
    // the inertia stays at 1.
    if (volume > 0.0f) com = weighted / volume;
    else if (!masses.empty()) com = plain / float(masses.size());
    const glm::vec3 volumeCentre = com;
    // The override is in the owner's unscaled units, while `com` is in world units. The inertia
    // below is then taken about the overridden point, not the centre of volume.
    if (rb->centerOfMassOverride()) com = *rb->centerOfMassOverride() * out->scale;
    out->com = com;
    if (volume > 0.0f) {
      glm::mat3 total(0.0f);
      for (const ShapeMass& m : masses) {
        const glm::vec3 d = m.centroid - com;
        // Each share is weighted by volume, which keeps the sum per unit mass. Volumes 1 and 3 at
        // x = 0 and x = 4 put com at 3, and the offsets add 0.25 * 9 + 0.75 * 1 = 3 about the y
        // axis.
        total += (m.volume / volume) * (m.inertia + glm::mat3(glm::dot(d, d)) - glm::outerProduct(d, d));
      }
      // Bullet takes inertia as a diagonal, so only that part is passed on, with a floor that
      // keeps it above zero.
      unitInertia = glm::max(glm::vec3(total[0][0], total[1][1], total[2][2]), glm::vec3(1e-6f));
    }
    rb->SetBuiltMass(volumeCentre, unitInertia, out->scale);
  }

  // Puts the centre of mass at the origin of the shapes' frame, so `com` must be final by now.
  const glm::mat4 shift = glm::translate(glm::mat4(1.0f), -out->com);
  for (size_t i = 0; i < out->colliders.size(); ++i)
    out->shapes.push_back(out->colliders[i]->BuildShape(shift * toOwner[i], rb != nullptr));

  btCollisionShape* shape = nullptr;
  if (out->shapes.empty()) {
    // Bullet needs some shape, so a body without colliders gets an empty one.
    out->shapes.push_back(BuiltShape{nullptr, std::make_unique<btEmptyShape>(), glm::mat4(1.0f), true});
    shape = out->shapes.back().shape.get();
  } else if (out->shapes.size() == 1 && (out->shapes[0].baked || IsIdentity(out->shapes[0].local))) {
    shape = out->shapes[0].shape.get();
  } else {
    out->compound = std::make_unique<btCompoundShape>(false, int(out->shapes.size()));
    // A baked shape already has its placement in its geometry; passing `local` again would apply
    // it twice. The compound keeps plain pointers, so `shapes` must live as long as it does.
    for (auto& s : out->shapes) out->compound->addChildShape(s.baked ? btTransform::getIdentity() : ToBtTransform(s.local), s.shape.get());
    shape = out->compound.get();
  }

  // Zero mass is Bullet's mark for a body that forces do not move, which suits static and
  // kinematic bodies alike.
  const float mass = rb && !rb->isKinematic() ? rb->mass() : 0.0f;
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, ToBt(unitInertia * mass));
  float friction = 0.0f, bounciness = 0.0f;
  for (Collider* c : out->colliders) {
    friction += c->friction();
    bounciness += c->bounciness();
  }
  if (!out->colliders.empty()) {
    // A body has one friction and one bounciness, so its colliders' values are averaged: 0.2 and
    // 0.6 give 0.4.
    info.m_friction = friction / float(out->colliders.size());
    info.m_restitution = bounciness / float(out->colliders.size());
  }
  info.m_startWorldTransform = out->BodyTransform();
  out->body = std::make_unique<btRigidBody>(info);
  // ContactTracker gets from a Bullet object back to its PhysicsBody this way. The pointer stays
  // good when `out` is returned, as only ownership moves.
  out->body->setUserPointer(out.get());
  if (out->trigger) out->body->setCollisionFlags(out->body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
  out->RecordVersions();
  return out;
}

}  // namespace engine
