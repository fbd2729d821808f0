/*
 * Builds the Bullet body for one object out of its colliders and converts poses between the two.
 * BuildBody settles which colliders count, sums their mass properties, then builds their shapes
 * around the centre of mass and makes the Bullet body last. A Bullet body's origin is its centre
 * of mass, so `com` is added on the way into Bullet and taken off on the way out. A finished body
 * can serve again: FitsAgain has to agree first, then Revive remakes the Bullet body around the
 * shape it already has.
 */
#include "engine/physics/PhysicsBody.h"

#include <algorithm>
#include <cmath>
#include <new>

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
  // glm indexes by column and Bullet's constructor takes rows, hence the swapped order. Any scale
  // would be copied too, so the matrix should hold only rotation and translation.
  btMatrix3x3 basis(r[0][0], r[1][0], r[2][0], r[0][1], r[1][1], r[2][1], r[0][2], r[1][2], r[2][2]);
  return btTransform(basis, btVector3(m[3][0], m[3][1], m[3][2]));
}

bool IsIdentity(const glm::mat4& m) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      if (std::abs(m[c][r] - (c == r ? 1.0f : 0.0f)) > 1e-6f) return false;
  return true;
}

// Scale is left out because Bullet's transforms are rigid; it stays in the collider placements and
// so ends up in the shapes.
glm::mat4 OwnerFrame(const GameObject& owner) {
  return glm::translate(glm::mat4(1.0f), owner.position()) * glm::mat4_cast(owner.rotation());
}

// A collider's placement in its owner's frame. One on the owner itself sits
// there by the owner's scale alone: taken exactly, not through an inverse
// that rounds differently for every pose, so every pin of a rack bakes the
// same points and shares one hull.
glm::mat4 ToOwner(const GameObject& owner, const glm::mat4& fromWorld, const Collider& c) {
  const glm::mat4 placed = fromWorld * c.gameObject().localToWorldMatrix();
  if (&c.gameObject() != &owner) return placed;
  // The allowed gap grows with the entry: 0.0003 for a scale of 2. A larger one, such as skew from
  // an unevenly scaled parent, keeps the computed matrix.
  const glm::mat4 scaled = glm::scale(glm::mat4(1.0f), owner.lossyScale());
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 4; ++row)
      if (std::abs(placed[col][row] - scaled[col][row]) > 1e-4f * (1.0f + std::abs(scaled[col][row]))) return placed;
  return scaled;
}

// The Bullet body for the shapes and mass data already in `b`.
void MakeBulletBody(PhysicsBody& b, btCollisionShape* shape) {
  const Rigidbody* rb = b.rigidbody;
  // Bullet takes a mass of zero to mean a body that forces cannot move, which suits static and
  // kinematic bodies alike.
  const float mass = rb && !rb->isKinematic() ? rb->mass() : 0.0f;
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, ToBt(b.unitInertia * mass));
  if (!b.colliders.empty()) {
    info.m_friction = b.friction;
    info.m_restitution = b.restitution;
  }
  info.m_startWorldTransform = b.BodyTransform();
  if (b.body) {
    // Made again in place: every bit of state as a new body has it, without the heap.
    btRigidBody* body = b.body.get();
    // The address stays the same, so pointers to the body remain good, but it must be out of the
    // Bullet world while it is remade.
    body->~btRigidBody();
    new (body) btRigidBody(info);
  } else {
    b.body = std::make_unique<btRigidBody>(info);
  }
  // BodyOf reads this pointer, and a newly made body starts without it. The PhysicsBody must
  // therefore stay at its address.
  b.body->setUserPointer(&b);
  // Overlaps are still found, but nothing is pushed apart.
  if (b.trigger) b.body->setCollisionFlags(b.body->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

}  // namespace

Collider* PhysicsBody::ColliderAt(int childIndex) const {
  if (colliders.empty()) return nullptr;
  // Children are added in collider order, so the child index is also the collider index. Without a
  // compound the index says nothing about colliders, and the first one is the answer.
  if (compound && childIndex >= 0 && size_t(childIndex) < colliders.size()) return colliders[size_t(childIndex)];
  return colliders.front();
}

btTransform PhysicsBody::BodyTransform() const {
  const glm::quat r = owner->rotation();
  // The offset turns with the owner: a `com` of (0, 1, 0) after a quarter turn about z lies at
  // (-1, 0, 0) from the owner's position.
  return bullet::MakeTransform(r, owner->position() + r * com);
}

void PhysicsBody::PlaceAtOwner() {
  const btTransform t = BodyTransform();
  body->setWorldTransform(t);
  // Bullet keeps a second transform for interpolation, which would otherwise still hold the old
  // pose.
  body->setInterpolationWorldTransform(t);
  moving = false;
}

void PhysicsBody::OwnerPose(glm::vec3& position, glm::quat& rotation) const {
  const btTransform& t = body->getWorldTransform();
  // The rotation has to be ready first, since the position is found by undoing the turned offset.
  rotation = glm::normalize(ToGlm(t.getRotation()));
  position = ToGlm(t.getOrigin()) - rotation * com;
}

void PhysicsBody::RecordVersions() {
  // Slot 0 is the owner and slot i + 1 is collider i.
  versions.resize(colliders.size() + 1);
  versions[0] = owner->transformVersion();
  for (size_t i = 0; i < colliders.size(); ++i) versions[i + 1] = colliders[i]->gameObject().transformVersion();
}

bool PhysicsBody::SameMembers(const Rigidbody* rb, const Collider* const* list, size_t count) const {
  // Order matters here, and the count is compared first so that `list` is not read past its end.
  return rb == rigidbody && count == colliders.size() && std::equal(colliders.begin(), colliders.end(), list);
}

bool PhysicsBody::FitsAgain(const Rigidbody& rb, Collider* const* list, size_t count) const {
  if (owner != &rb.gameObject() || rb.needsRebuild() || count != memberSequences.size()) return false;
  // The scale is built into the shapes, so a rescaled owner needs new ones.
  if (glm::any(glm::greaterThan(glm::abs(owner->lossyScale() - scale), glm::vec3(1e-6f)))) return false;
  for (size_t i = 0; i < count; ++i) {
    // Sequences are never reused, so they also tell a new collider at an old address.
    if (list[i]->sequence() != memberSequences[i] || list[i]->revision() != memberRevisions[i]) return false;
    // Where a child's collider sits against the owner is not kept: such bodies are built again.
    if (&list[i]->gameObject() != owner) return false;
  }
  return true;
}

// Call only after FitsAgain has said yes: the list is copied over the old one without growing it,
// and the shapes, `com` and inertia are used as they stand.
void PhysicsBody::Revive(Rigidbody* rb, Collider* const* list, size_t count) {
  rigidbody = rb;
  std::copy(list, list + count, colliders.begin());
  stale = false;
  inWorld = false;
  moving = false;
  drawnFrom = drawnTo = StepPose{};
  drawnVersion = 0;
  drawnKnown = false;
  // The shape belongs to `shapes` or `compound`, not to the Bullet body, so it outlives the body
  // being remade.
  MakeBulletBody(*this, body->getCollisionShape());
  RecordVersions();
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
  // With no colliders `anySolid` is false too, so the emptiness test keeps a bare body from
  // counting as a trigger.
  out->trigger = !out->colliders.empty() && !anySolid;

  // Mass properties in the owner's frame: centre of volume, then inertia
  // about it by the parallel-axis rule.
  const glm::mat4 fromWorld = glm::inverse(OwnerFrame(*owner));
  std::vector<glm::mat4> toOwner;
  std::vector<ShapeMass> masses;
  float volume = 0.0f;
  glm::vec3 weighted(0.0f), plain(0.0f);
  for (Collider* c : out->colliders) {
    toOwner.push_back(ToOwner(*owner, fromWorld, *c));
    masses.push_back(c->MassIn(toOwner.back()));
    volume += masses.back().volume;
    weighted += masses.back().volume * masses.back().centroid;
    plain += masses.back().centroid;
  }
  glm::vec3 unitInertia(1.0f);
  if (rb) {
    glm::vec3 com(0.0f);
    // Volumes 1 and 3 centred at x = 0 and x = 4 give 12 / 4 = 3. Colliders without volume, such
    // as flat hulls, fall back to the plain average of their centres.
    if (volume > 0.0f) com = weighted / volume;
    else if (!masses.empty()) com = plain / float(masses.size());
    const glm::vec3 volumeCentre = com;
    if (rb->centerOfMassOverride()) com = *rb->centerOfMassOverride() * out->scale;
    out->com = com;
    if (volume > 0.0f) {
      glm::mat3 total(0.0f);
      for (const ShapeMass& m : masses) {
        const glm::vec3 d = m.centroid - com;
        // Each part weighs in by its share of the volume, so the sum stays per unit mass. An
        // offset d of (2, 0, 0) adds 4 about y and z and nothing about x.
        total += (m.volume / volume) * (m.inertia + glm::mat3(glm::dot(d, d)) - glm::outerProduct(d, d));
      }
      // Bullet takes three values along the body's axes, so only the diagonal is used. The floor
      // keeps them above zero, which Bullet would read as unable to turn about that axis.
      unitInertia = glm::max(glm::vec3(total[0][0], total[1][1], total[2][2]), glm::vec3(1e-6f));
    }
    rb->SetBuiltMass(volumeCentre, unitInertia, out->scale);
  }

  // Moves the centre of mass to the origin of the shapes' frame, where Bullet expects it.
  const glm::mat4 shift = glm::translate(glm::mat4(1.0f), -out->com);
  for (size_t i = 0; i < out->colliders.size(); ++i)
    out->shapes.push_back(out->colliders[i]->BuildShape(shift * toOwner[i], rb != nullptr));

  btCollisionShape* shape = nullptr;
  if (out->shapes.empty()) {
    out->shapes.push_back(BuiltShape{nullptr, std::make_unique<btEmptyShape>(), glm::mat4(1.0f), true});
    shape = out->shapes.back().shape.get();
  } else if (out->shapes.size() == 1 && (out->shapes[0].baked || IsIdentity(out->shapes[0].local))) {
    shape = out->shapes[0].shape.get();
  } else {
    out->compound = std::make_unique<btCompoundShape>(false, int(out->shapes.size()));
    for (auto& s : out->shapes) out->compound->addChildShape(s.baked ? btTransform::getIdentity() : ToBtTransform(s.local), s.shape.get());
    shape = out->compound.get();
  }

  out->unitInertia = unitInertia;
  for (Collider* c : out->colliders) {
    out->friction += c->friction();
    out->restitution += c->bounciness();
    // Records what the shapes were built from, for FitsAgain to compare.
    out->memberSequences.push_back(c->sequence());
    out->memberRevisions.push_back(c->revision());
  }
  if (!out->colliders.empty()) {
    out->friction /= float(out->colliders.size());
    out->restitution /= float(out->colliders.size());
  }
  if (rb) out->parking = rb->parkedBody();
  // Comes after the mass, friction, trigger flag and `com` are set, since it reads them all.
  MakeBulletBody(*out, shape);
  out->RecordVersions();
  return out;
}

}  // namespace engine
