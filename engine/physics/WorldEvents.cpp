// Trigger overlaps found each sub-step, and the collision and trigger
// callbacks delivered to components after the step.
#include <exception>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerOverlaps.h"

namespace engine {

namespace {

// The components of the collider's object and of its body's object hear of it.
template <class Call>
void Deliver(Log& log, Collider& self, const char* what, Call&& call) {
  GameObject* targets[2] = {&self.gameObject(), nullptr};
  if (Rigidbody* rb = self.attachedRigidbody(); rb && &rb->gameObject() != targets[0]) targets[1] = &rb->gameObject();
  for (GameObject* o : targets) {
    if (!o) continue;
    const auto& list = o->components();
    for (size_t i = 0; i < list.size(); ++i) {
      Component* c = list[i].get();
      if (!c->isActiveAndEnabled()) continue;
      try {
        call(*c);
      } catch (const std::exception& e) {
        log.Exception(std::string(what) + " failed on " + o->name() + ": " + e.what());
      }
    }
  }
}

}  // namespace

// Every trigger against everything it may hear of: a body, or anything if
// the trigger itself is a body. Pairs that cannot have moved keep their state.
void PhysicsWorld::Impl::CollectTriggers() {
  auto& parts = triggerParts;
  auto bounds = [](const PhysicsBody& b, btVector3& min, btVector3& max) {
    b.body->getCollisionShape()->getAabb(b.body->getWorldTransform(), min, max);
  };
  for (size_t i = 0; i < bodies.size(); ++i) {
    PhysicsBody& t = *bodies[i];
    if (!t.trigger || !t.inWorld || !t.collides) continue;
    btVector3 tMin, tMax, oMin, oMax;
    bounds(t, tMin, tMax);
    for (size_t j = 0; j < bodies.size(); ++j) {
      PhysicsBody& o = *bodies[j];
      if (j == i || !o.inWorld || !o.collides || (o.trigger && j < i) || (!t.rigidbody && !o.rigidbody)) continue;
      bounds(o, oMin, oMax);
      if (!TestAabbAgainstAabb2(tMin, tMax, oMin, oMax)) continue;
      if (!t.body->isActive() && !o.body->isActive()) {
        contacts.CarryTriggers(t.colliders, o.colliders);
        continue;
      }
      parts.clear();
      triggerOverlaps.OverlappingParts(bullet->world, *t.body, *o.body, parts);
      for (const auto& [pt, po] : parts) contacts.AddTrigger(t.ColliderAt(pt), o.ColliderAt(po));
    }
  }
}

void PhysicsWorld::Impl::Dispatch() {
  const uint64_t scene = generation;
  // Copies: callbacks may take colliders out of the world meanwhile. Kept
  // between steps, so a step with nothing to tell allocates nothing.
  std::vector<ColliderPair>& begun = dispatchBegun;
  std::vector<ColliderPair>& entered = dispatchEntered;
  std::vector<ColliderPair>& exited = dispatchExited;
  begun = contacts.contactsBegun();
  entered = contacts.triggersEntered();
  exited = contacts.triggersExited();
  auto live = [&](const ColliderPair& p) { return scene == generation && p.a->world() && p.b->world(); };
  Log& log = engine.log;

  for (const ColliderPair& p : begun) {
    if (!live(p)) continue;
    const Collision forA{p.b, &p.b->gameObject(), p.b->attachedRigidbody(), p.relativeVelocity, p.point, p.normal};
    const Collision forB{p.a, &p.a->gameObject(), p.a->attachedRigidbody(), -p.relativeVelocity, p.point, -p.normal};
    Deliver(log, *p.a, "OnCollisionEnter", [&](Component& c) { c.OnCollisionEnter(forA); });
    if (live(p)) Deliver(log, *p.b, "OnCollisionEnter", [&](Component& c) { c.OnCollisionEnter(forB); });
  }
  for (const ColliderPair& p : entered) {
    if (!live(p)) continue;
    Deliver(log, *p.a, "OnTriggerEnter", [&](Component& c) { c.OnTriggerEnter(*p.b); });
    if (live(p)) Deliver(log, *p.b, "OnTriggerEnter", [&](Component& c) { c.OnTriggerEnter(*p.a); });
  }
  for (const ColliderPair& p : exited) {
    if (!live(p)) continue;
    Deliver(log, *p.a, "OnTriggerExit", [&](Component& c) { c.OnTriggerExit(*p.b); });
    if (live(p)) Deliver(log, *p.b, "OnTriggerExit", [&](Component& c) { c.OnTriggerExit(*p.a); });
  }
}

}  // namespace engine
