// Which colliders make up which body, and bodies following objects moved by hand.
#include <algorithm>
#include <unordered_map>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

// Orders by owner id, then by sequence, which must match the sort in RebuildMembership: its single
// merging pass finds surviving bodies only while both lists share that order.
bool KeyLess(const PhysicsBody& a, uint64_t ownerId, uint64_t sequence) {
  return a.ownerId != ownerId ? a.ownerId < ownerId : a.staticSequence < sequence;
}

// Keeps a live body's motion in its component before the body goes.
void SaveMotion(PhysicsBody& b) {
  // Must run before the body is extracted and destroyed, since Unbind is handed the live Bullet
  // body.
  if (b.rigidbody && b.body) b.rigidbody->Unbind(b.body.get());
}

}  // namespace

PhysicsWorld::Impl::Impl(Engine& engine)
    : engine(engine),
      bullet(std::make_unique<BulletWorld>(settings.bounceThresholdInUnits())),
      gravity(settings.gravityInUnits()) {}

void PhysicsWorld::Impl::Unlink() {
  // Dispatch compares this number before each delivery, so an Unlink made inside a callback
  // silences the events still waiting.
  ++generation;
  ++sceneryVersion;
  for (auto* rb : rigidbodies) rb->LeaveWorld();
  for (auto* c : colliders) c->LeaveWorld();
  rigidbodies.clear();
  colliders.clear();
  // Bullet's world holds raw pointers, so each body leaves it before clear() destroys the body.
  for (auto& b : bodies) Extract(*b);
  bodies.clear();
  contacts.Clear();
  topologyDirty = false;
}

void PhysicsWorld::Impl::Extract(PhysicsBody& b) {
  // The flag makes a second Extract harmless and lets a body that was never inserted pass through.
  if (b.inWorld) bullet->world.removeRigidBody(b.body.get());
  b.inWorld = false;
}

// Reads the kinematic and collision settings afresh, so extracting and inserting a body again is
// enough to apply a change in them. Pass fresh as true just for a newly built body.
void PhysicsWorld::Impl::Insert(PhysicsBody& b, bool fresh) {
  Rigidbody* rb = b.rigidbody;
  b.dynamic = rb && !rb->isKinematic();
  b.collides = !rb || rb->detectCollisions();
  if (rb) rb->Bind(b.body.get(), fresh);
  // With group 0 Bullet's filter test fails against every mask, so the body still moves but forms
  // no contact pairs and is passed over by rays.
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
  // RebuildMembership matches old bodies to new entries by this value, so a body without it would
  // be torn down needlessly.
  b->staticSequence = sequence;
  if (!rb) ++sceneryVersion;
  Insert(*b, true);
  return b;
}

// Works out the wanted bodies as entries, sorts them by key, then walks them beside the old sorted
// list, keeping, rebuilding, adding or retiring each body.
void PhysicsWorld::Impl::RebuildMembership() {
  topologyDirty = false;
  struct Entry {
    uint64_t ownerId, sequence;
    GameObject* owner;
    Rigidbody* rb;
    std::vector<Collider*> colliders;
  };
  std::vector<Entry> entries;
  std::unordered_map<const GameObject*, size_t> bodyOf;  // lookup only, never iterated
  for (Rigidbody* rb : rigidbodies) {
    GameObject* o = &rb->gameObject();
    if (bodyOf.count(o)) {
      engine.log.Warning("More than one Rigidbody on " + o->name() + "; only the first is simulated");
      continue;
    }
    bodyOf[o] = entries.size();
    entries.push_back({o->id(), 0, o, rb, {}});
  }
  for (Collider* c : colliders) {
    // The list's size stands for "no body found". The climb stops at the nearest ancestor with a
    // Rigidbody; with 2 entries, an index still at 2 at the root gives the collider a static entry
    // of its own. Appending never shifts the indices held in bodyOf.
    size_t index = entries.size();
    for (const GameObject* o = &c->gameObject(); o && index == entries.size(); o = o->parent()) {
      auto it = bodyOf.find(o);
      if (it != bodyOf.end()) index = it->second;
    }
    if (index < entries.size())
      entries[index].colliders.push_back(c);
    else
      entries.push_back({c->gameObject().id(), c->sequence(), &c->gameObject(), nullptr, {c}});
  }
  for (auto& e : entries)
    std::sort(e.colliders.begin(), e.colliders.end(),
              [](Collider* x, Collider* y) { return x->sequence() < y->sequence(); });
  std::sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) {
    return x.ownerId != y.ownerId ? x.ownerId < y.ownerId : x.sequence < y.sequence;
  });

  std::vector<std::unique_ptr<PhysicsBody>> old;
  old.swap(bodies);
  // For old keys (3,0), (5,0), (7,12) and entries (3,0), (7,12), the first pair matches, (5,0) is
  // retired as smaller than (7,12), and the last pair matches.
  size_t k = 0;
  std::vector<std::unique_ptr<PhysicsBody>> retired;
  for (auto& e : entries) {
    while (k < old.size() && KeyLess(*old[k], e.ownerId, e.sequence)) retired.push_back(std::move(old[k++]));
    std::unique_ptr<PhysicsBody> existing;
    if (k < old.size() && old[k]->ownerId == e.ownerId && old[k]->staticSequence == e.sequence)
      existing = std::move(old[k++]);
    const bool changed = std::any_of(e.colliders.begin(), e.colliders.end(), [](Collider* c) { return c->changed(); });
    if (existing && !existing->stale && !changed && existing->SameMembers(e.rb, e.colliders) &&
        !(e.rb && e.rb->needsRebuild())) {
      // The shape is still good here, so the body is only taken out and put back, with fresh
      // false.
      if (e.rb && e.rb->needsReinsert()) {
        Extract(*existing);
        Insert(*existing, false);
      }
      bodies.push_back(std::move(existing));
    } else {
      if (existing) {
        // The old body is unbound and gone before Build binds its successor to the same Rigidbody.
        SaveMotion(*existing);
        Extract(*existing);
        existing.reset();
      }
      bodies.push_back(Build(e.owner, e.rb, e.colliders, e.sequence));
    }
    if (e.rb) e.rb->ClearRestructure();
  }
  while (k < old.size()) retired.push_back(std::move(old[k++]));
  for (auto& b : retired) {
    // A replaced static body is counted in Build; one that disappears has to be counted here.
    if (!b->rigidbody) ++sceneryVersion;
    SaveMotion(*b);
    Extract(*b);
  }
  // Cleared last, because the loop above reads changed() to decide which bodies to keep.
  for (Collider* c : colliders) c->SetChanged(false);
}

void PhysicsWorld::Impl::Rebuild(std::unique_ptr<PhysicsBody>& b) {
  SaveMotion(*b);
  Extract(*b);
  // These are copied out first because reset() destroys the body that holds them. The new body
  // takes the same slot and key, so the list stays sorted.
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
    // Slot 0 holds the owner's version and slot i + 1 that of collider i. If the owner went from
    // 10 to 12 and a collider's object from 30 to 32, they moved together and the body is just
    // placed; 33 would mean the collider moved by itself, and the shape is rebuilt.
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
    // Refreshes the broad phase at once, so a ray cast before the next step finds the body in its
    // new place.
    if (b->inWorld) bullet->world.updateSingleAabb(b->body.get());
    if (b->rigidbody) b->body->activate(true);
    b->RecordVersions();
  }
}

void PhysicsWorld::Impl::Sync() {
  // Membership comes first, so that FollowTransforms walks the current bodies. Step and Cast both
  // start here.
  if (topologyDirty) RebuildMembership();
  FollowTransforms();
}

size_t PhysicsWorld::Impl::CountInWorld() const {
  return size_t(std::count_if(bodies.begin(), bodies.end(), [](const auto& b) { return b->inWorld; }));
}

}  // namespace engine
