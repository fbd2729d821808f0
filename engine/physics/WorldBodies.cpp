// Which colliders make up which body, and bodies following objects moved by hand.
#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Owner id decides first, then sequence. This must match the sort of members in RebuildMembership,
// whose merge needs both lists in the same order.
bool KeyLess(const PhysicsBody& a, uint64_t ownerId, uint64_t sequence) {
  return a.ownerId != ownerId ? a.ownerId < ownerId : a.staticSequence < sequence;
}

// Keeps a live body's motion in its component before the body goes.
void SaveMotion(PhysicsBody& b) {
  if (b.rigidbody && b.body) b.rigidbody->Unbind(b.body.get());
}

}  // namespace

PhysicsWorld::Impl::Impl(Engine& engine)
    : engine(engine),
      bullet(std::make_unique<BulletWorld>(settings.bounceThresholdInUnits())),
      gravity(settings.gravityInUnits()) {}

// Raising generation makes a Dispatch in progress skip its remaining pairs. Bodies are extracted
// before they are destroyed because the Bullet world holds bare pointers to them.
void PhysicsWorld::Impl::Unlink() {
  ++generation;
  ++sceneryVersion;
  for (auto* rb : rigidbodies) rb->LeaveWorld();
  for (auto* c : colliders) c->LeaveWorld();
  rigidbodies.clear();
  colliders.clear();
  for (auto& b : bodies) Extract(*b);
  bodies.clear();
  contacts.Clear();
  topologyDirty = false;
}

void PhysicsWorld::Impl::Extract(PhysicsBody& b) {
  if (b.inWorld) bullet->world.removeRigidBody(b.body.get());
  b.inWorld = false;
}

// fresh is true for a body just built or revived, false when the same one goes straight back in.
// Only a fresh dynamic body may start asleep.
void PhysicsWorld::Impl::Insert(PhysicsBody& b, bool fresh) {
  Rigidbody* rb = b.rigidbody;
  b.dynamic = rb && !rb->isKinematic();
  b.collides = !rb || rb->detectCollisions();
  if (rb) rb->Bind(b.body.get(), fresh);
  // Group 0 matches no mask in Bullet's default filter, so a body that does not collide stays in
  // the world but forms no pairs.
  const int group = b.collides ? int(btBroadphaseProxy::DefaultFilter) : 0;
  bullet->world.addRigidBody(b.body.get(), group, int(btBroadphaseProxy::AllFilter));
  // Bullet puts mass-less bodies to sleep on arrival; a kinematic one must stay awake.
  if (rb && rb->isKinematic()) b.body->forceActivationState(DISABLE_DEACTIVATION);
  if (rb && rb->TakeSleepRequest() && fresh && b.dynamic) b.body->setActivationState(ISLAND_SLEEPING);
  b.inWorld = true;
}

std::unique_ptr<PhysicsBody> PhysicsWorld::Impl::Build(GameObject* owner, Rigidbody* rb, std::vector<Collider*> list,
                                                       uint64_t sequence) {
  auto b = BuildBody(owner, rb, std::move(list), engine.log);
  b->staticSequence = sequence;
  if (!rb) ++sceneryVersion;
  Insert(*b, true);
  return b;
}

// Groups the colliders under members, sorts the members by key and merges them with the old
// bodies, so that a Bullet body that still fits is kept instead of built again.
void PhysicsWorld::Impl::RebuildMembership() {
  topologyDirty = false;
  members.clear();
  memberOf.clear();
  for (Rigidbody* rb : rigidbodies) {
    GameObject* o = &rb->gameObject();
    memberOf.emplace_back(o, members.size());
    members.push_back({o->id(), 0, o, rb, 0, 0});
  }
  // The first Rigidbody on an object is the one simulated.
  std::stable_sort(memberOf.begin(), memberOf.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  for (size_t i = 1; i < memberOf.size(); ++i)
    if (memberOf[i].first == memberOf[i - 1].first) {
      engine.log.Warning("More than one Rigidbody on " + memberOf[i].first->name() + "; only the first is simulated");
      members[memberOf[i].second].rb = nullptr;
    }
  memberOf.erase(
      std::unique(memberOf.begin(), memberOf.end(), [](const auto& x, const auto& y) { return x.first == y.first; }),
      memberOf.end());
  // Erasing shifts the later members, so memberOf gets new indices below: with A, a duplicate of
  // A, then B, B moves from 2 to 1.
  std::erase_if(members, [](const Member& m) { return m.rb == nullptr; });
  for (size_t i = 0; i < members.size(); ++i) {
    auto it = std::lower_bound(memberOf.begin(), memberOf.end(), members[i].owner,
                               [](const auto& entry, const GameObject* o) { return entry.first < o; });
    it->second = i;
  }
  memberParts.clear();
  for (Collider* c : colliders) {
    // members.size() stands for "none found". The walk starts at the collider's own object and
    // stops at the nearest one with a Rigidbody.
    size_t index = members.size();
    for (const GameObject* o = &c->gameObject(); o && index == members.size(); o = o->parent()) {
      auto it = std::lower_bound(memberOf.begin(), memberOf.end(), o,
                                 [](const auto& entry, const GameObject* x) { return entry.first < x; });
      if (it != memberOf.end() && it->first == o) index = it->second;
    }
    // Without a Rigidbody above it, a collider gets a static body of its own, keyed by its
    // sequence so that two on one object stay apart. index already equals the new member's place.
    if (index == members.size())
      members.push_back({c->gameObject().id(), c->sequence(), &c->gameObject(), nullptr, 0, 0});
    memberParts.emplace_back(index, c);
  }
  std::sort(memberParts.begin(), memberParts.end(), [](const auto& x, const auto& y) {
    return x.first != y.first ? x.first < y.first : x.second->sequence() < y.second->sequence();
  });
  memberColliders.clear();
  // first is an offset, not a pointer, as memberColliders may move while it grows. A Rigidbody
  // without colliders keeps count 0 and still gets a body.
  for (const auto& [index, c] : memberParts) {
    if (members[index].count == 0) members[index].first = memberColliders.size();
    ++members[index].count;
    memberColliders.push_back(c);
  }
  std::sort(members.begin(), members.end(), [](const Member& x, const Member& y) {
    return x.ownerId != y.ownerId ? x.ownerId < y.ownerId : x.sequence < y.sequence;
  });

  oldBodies.clear();
  oldBodies.swap(bodies);
  retiredBodies.clear();
  size_t k = 0;
  // With old owners 3, 5, 9 and members 5, 7: body 3 retires, 5 is matched, 7 is built, and 9
  // retires after the loop. bodies comes out in key order, as the next merge needs.
  for (const Member& e : members) {
    Collider* const* list = memberColliders.data() + e.first;
    while (k < oldBodies.size() && KeyLess(*oldBodies[k], e.ownerId, e.sequence))
      retiredBodies.push_back(std::move(oldBodies[k++]));
    std::unique_ptr<PhysicsBody> existing;
    if (k < oldBodies.size() && oldBodies[k]->ownerId == e.ownerId && oldBodies[k]->staticSequence == e.sequence)
      existing = std::move(oldBodies[k++]);
    const bool changed = std::any_of(list, list + e.count, [](Collider* c) { return c->changed(); });
    if (existing && !existing->stale && !changed && existing->SameMembers(e.rb, list, e.count) &&
        !(e.rb && e.rb->needsRebuild())) {
      if (e.rb && e.rb->needsReinsert()) {
        Extract(*existing);
        Insert(*existing, false);
      }
      bodies.push_back(std::move(existing));
    } else {
      // Parking comes before the slot lookup below, so the body just retired can itself be revived
      // if it fits.
      if (existing) {
        SaveMotion(*existing);
        Extract(*existing);
        Retire(std::move(existing));
      }
      std::unique_ptr<PhysicsBody> kept;
      if (e.rb) {
        auto& slot = *e.rb->parkedBody();
        if (slot.body && !changed && slot.body->FitsAgain(*e.rb, list, e.count)) kept = std::move(slot.body);
      }
      if (kept) {
        kept->Revive(e.rb, list, e.count);
        Insert(*kept, true);
        bodies.push_back(std::move(kept));
      } else {
        bodies.push_back(Build(e.owner, e.rb, std::vector<Collider*>(list, list + e.count), e.sequence));
      }
    }
    if (e.rb) e.rb->ClearRestructure();
  }
  while (k < oldBodies.size()) retiredBodies.push_back(std::move(oldBodies[k++]));
  // Parked only after the merge, so these bodies can serve a later rebuild but not this one.
  for (auto& b : retiredBodies) {
    if (!b->rigidbody) ++sceneryVersion;
    SaveMotion(*b);
    Extract(*b);
    Retire(std::move(b));
  }
  retiredBodies.clear();
  oldBodies.clear();
  for (Collider* c : colliders) c->SetChanged(false);
}

// If the slot is gone, the body is destroyed on return, so callers must extract it first.
void PhysicsWorld::Impl::Retire(std::unique_ptr<PhysicsBody> b) {
  if (auto slot = b->parking.lock()) slot->body = std::move(b);
}

// Swaps in a new body under the same key and at the same place, so bodies stays sorted. What Build
// needs is copied out before reset destroys the old one.
void PhysicsWorld::Impl::Rebuild(std::unique_ptr<PhysicsBody>& b) {
  SaveMotion(*b);
  Extract(*b);
  const uint64_t sequence = b->staticSequence;
  GameObject* owner = b->owner;
  Rigidbody* rb = b->rigidbody;
  std::vector<Collider*> list = b->colliders;
  b.reset();
  b = Build(owner, rb, std::move(list), sequence);
}

// Bodies follow objects that were moved by hand since the last step.
void PhysicsWorld::Impl::FollowTransforms() {
  for (auto& b : bodies) {
    const uint64_t ownerVersion = b->owner->transformVersion();
    // versions[0] is the owner's, versions[i + 1] that of collider i. Equal deltas count as moving
    // together: owner 10 to 12 with collider 7 to 9 keeps the shape, collider 7 to 10 forces a
    // rebuild.
    const uint64_t ownerDelta = ownerVersion - b->versions[0];
    bool reshape = false;
    for (size_t i = 0; i < b->colliders.size(); ++i)
      if (b->colliders[i]->gameObject().transformVersion() - b->versions[i + 1] != ownerDelta) reshape = true;
    if (ownerDelta == 0 && !reshape) continue;
    if (!reshape && glm::any(glm::greaterThan(glm::abs(b->owner->lossyScale() - b->scale), glm::vec3(1e-6f))))
      reshape = true;
    if (reshape) {
      Rebuild(b);
      continue;
    }
    b->PlaceAtOwner();
    if (!b->rigidbody) ++sceneryVersion;
    // Refreshes the broadphase bounds now, so that queries made before the next step find the body
    // at its new place.
    if (b->inWorld) bullet->world.updateSingleAabb(b->body.get());
    // A body asleep on a ledge and then moved into the air would hang there if it were not woken.
    if (b->rigidbody) b->body->activate(true);
    b->RecordVersions();
  }
}

// Membership goes first, so that the transform pass walks bodies made from the current colliders.
void PhysicsWorld::Impl::Sync() {
  if (topologyDirty) RebuildMembership();
  FollowTransforms();
}

size_t PhysicsWorld::Impl::CountInWorld() const {
  return size_t(std::count_if(bodies.begin(), bodies.end(), [](const auto& b) { return b->inWorld; }));
}

}  // namespace engine
