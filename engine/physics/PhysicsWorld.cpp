/*
 * Fronts the physics simulation: it checks and stores settings, passes ray casts and steps on to
 * the shared `Impl`, and keeps the lists of colliders and bodies that have joined. Adding,
 * removing or changing a component does not touch Bullet here; it marks the topology dirty, and
 * bodies that lost a member stale, for a later sync to act on. Queries that count bodies or report
 * the scenery version sync first, so they see those pending changes.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

PhysicsWorld::PhysicsWorld(Engine& engine) : _impl(std::make_unique<Impl>(engine)) { UseAverageMaterials(); }

PhysicsWorld::~PhysicsWorld() = default;

const PhysicsSettings& PhysicsWorld::settings() const { return _impl->settings; }

void PhysicsWorld::SetSettings(const PhysicsSettings& settings) {
  // Written as a negated test so that NaN is refused along with zero and negative scales; the old
  // settings then stay in force.
  if (!(settings.unitsPerMetre > 0.0f)) {
    _impl->engine.log.Error("PhysicsWorld: units per metre must be positive");
    return;
  }
  _impl->settings = settings;
  // The Bullet world took this threshold when it was made, so a live one has to be told of the new
  // value.
  _impl->bullet->world.getSolverInfo().m_restitutionVelocityThreshold = settings.bounceThresholdInUnits();
  // Replaces any gravity set directly through SetGravity before.
  SetGravity(settings.gravityInUnits());
}

glm::vec3 PhysicsWorld::gravity() const { return _impl->gravity; }

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
  _impl->gravity = gravity;
  // Each body carries its own gravity, because ApplyToBody switches Bullet's world gravity off, so
  // a change must be pushed to every bound body.
  for (auto& b : _impl->bodies)
    if (b->rigidbody && b->rigidbody->BoundTo(b->body.get())) b->rigidbody->ApplyToBody();
}

float PhysicsWorld::substepRate() const { return float(1.0 / _impl->maxSubstep); }

void PhysicsWorld::SetSubstepRate(float hertz) {
  if (!(hertz > 0.0f)) {
    _impl->engine.log.Error("PhysicsWorld: sub-step rate must be positive");
    return;
  }
  _impl->maxSubstep = 1.0 / double(hertz);
}

// On a miss `hit` is left as the caller had it.
bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, bool queryTriggers) {
  auto& hits = _impl->castHits;
  _impl->Cast(ray, maxDistance, queryTriggers, false, hits);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, bool queryTriggers) {
  std::vector<RaycastHit> hits;
  _impl->Cast(ray, maxDistance, queryTriggers, true, hits);
  return hits;
}

void PhysicsWorld::RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance, bool queryTriggers) {
  _impl->Cast(ray, maxDistance, queryTriggers, true, hits);
}

bool PhysicsWorld::RaycastScenery(const Ray& ray, RaycastHit& hit, float maxDistance, bool queryTriggers) {
  auto& hits = _impl->castHits;
  _impl->Cast(ray, maxDistance, queryTriggers, true, hits, true);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

uint64_t PhysicsWorld::sceneryVersion() {
  _impl->Sync();
  return _impl->sceneryVersion;
}

std::vector<DrawnCorrection> PhysicsWorld::DrawnCorrections(float fraction) const {
  std::vector<DrawnCorrection> out;
  _impl->DrawnCorrections(fraction, out);
  return out;
}

void PhysicsWorld::DrawnCorrections(float fraction, std::vector<DrawnCorrection>& out) const {
  _impl->DrawnCorrections(fraction, out);
}

size_t PhysicsWorld::bodyCount() {
  _impl->Sync();
  return _impl->CountInWorld();
}

void PhysicsWorld::FixedStep(float dt) { _impl->Step(dt); }

void PhysicsWorld::SceneUnloading() {
  // Unlink comes first, so bodies and components let go while the Bullet world they belong to
  // still exists.
  _impl->Unlink();
  // A fresh world: the next scene runs as if first.
  _impl->bullet = std::make_unique<BulletWorld>(_impl->settings.bounceThresholdInUnits());
}

void PhysicsWorld::AddCollider(Collider* c) {
  // A collider that already has a world is left alone, so enabling it twice cannot list it twice.
  if (c->world()) return;
  c->JoinWorld(this, _impl->nextSequence);
  _impl->colliders.push_back(c);
  _impl->topologyDirty = true;
}

void PhysicsWorld::RemoveCollider(Collider* c) {
  if (c->world() != this) return;
  c->LeaveWorld();
  std::erase(_impl->colliders, c);
  _impl->contacts.Forget(c);
  for (auto& b : _impl->bodies)
    for (auto& member : b->colliders)
      if (member == c) {
        // Clears the slot without erasing it, so the body holds no pointer to a departed collider
        // until it is dealt with as stale.
        member = nullptr;
        b->stale = true;
      }
  _impl->topologyDirty = true;
}

void PhysicsWorld::ColliderChanged(Collider* c) {
  c->SetChanged(true);
  _impl->topologyDirty = true;
}

void PhysicsWorld::AddRigidbody(Rigidbody* rb) {
  if (rb->world()) return;
  rb->JoinWorld(this);
  _impl->rigidbodies.push_back(rb);
  _impl->topologyDirty = true;
}

void PhysicsWorld::RemoveRigidbody(Rigidbody* rb) {
  // LeaveWorld clears the component's world, so a repeated call, say from OnDisable and then the
  // destructor, ends here.
  if (rb->world() != this) return;
  rb->LeaveWorld();
  std::erase(_impl->rigidbodies, rb);
  for (auto& b : _impl->bodies)
    if (b->rigidbody == rb) {
      b->rigidbody = nullptr;
      b->stale = true;
    }
  _impl->topologyDirty = true;
}

void PhysicsWorld::RigidbodyChanged(Rigidbody*) { _impl->topologyDirty = true; }

}  // namespace engine
