#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/Engine.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/HullOnBoxAlgorithm.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerOverlaps.h"

namespace engine {

using bullet::ToBt;
using bullet::ToGlm;

namespace {

constexpr int kMaxSubstepsPerStep = 2400;
constexpr float kLongestRay = 1.0e6f;

// Materials meet half way, as designers of this kind of game expect.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return 0.5f * (a->getFriction() + b->getFriction());
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return 0.5f * (a->getRestitution() + b->getRestitution());
}

PhysicsBody* BodyOf(const btCollisionObject* object) {
  return object ? static_cast<PhysicsBody*>(object->getUserPointer()) : nullptr;
}
PhysicsBody* BodyOf(const btBroadphaseProxy* proxy) {
  return BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// Which pairs Bullet looks at: solid things of which one at least is a
// moving body.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const PhysicsBody* a = BodyOf(p0);
    const PhysicsBody* b = BodyOf(p1);
    // Triggers are looked after by the world itself.
    if (!a || !b || !a->collides || !b->collides || a->trigger || b->trigger) return false;
    return a->dynamic || b->dynamic;
  }
};

struct BulletWorld {
  HullOnBoxAlgorithm::CreateFunc hullOnBox, boxUnderHull;  // outlive the dispatcher that uses them
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  PairFilter filter;

  BulletWorld() {
    hullOnBox.general = configuration.getCollisionAlgorithmCreateFunc(CONVEX_HULL_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE);
    boxUnderHull.general = configuration.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE);
    boxUnderHull.m_swapped = true;
    dispatcher.registerCollisionCreateFunc(CONVEX_HULL_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &hullOnBox);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE, &boxUnderHull);
    world.getPairCache()->setOverlapFilterCallback(&filter);
    world.setForceUpdateAllAabbs(false);  // moved statics are updated one by one
    world.setGravity(btVector3(0, 0, 0));   // each body carries its own
    // Same order of work every run: no randomised solver order.
    world.getSolverInfo().m_solverMode = SOLVER_SIMD | SOLVER_USE_WARMSTARTING;
    // Bullet's figure is 0.2 m/s; at this scale that is 9 units/s. Slower
    // meetings, such as a resting body pulled down each sub-step, do not bounce.
    world.getSolverInfo().m_restitutionVelocityThreshold = 9.0f;
  }
};

struct RayCollector : btCollisionWorld::RayResultCallback {
  struct Hit {
    float fraction;
    glm::vec3 normal;
    Collider* collider;
  };
  RayCollector(bool queryTriggers, bool all) : queryTriggers(queryTriggers), all(all) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!RayResultCallback::needsCollision(proxy)) return false;
    const PhysicsBody* body = BodyOf(proxy);
    return body && !body->stale && (queryTriggers || !body->trigger);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const PhysicsBody* body = BodyOf(r.m_collisionObject);
    Collider* collider = body ? body->ColliderAt(r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1) : nullptr;
    if (!collider) return m_closestHitFraction;
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    const Hit hit{float(r.m_hitFraction), glm::normalize(ToGlm(n)), collider};
    if (!all) {
      m_closestHitFraction = r.m_hitFraction;
      m_collisionObject = r.m_collisionObject;
      hits.assign(1, hit);
      return r.m_hitFraction;
    }
    auto same = std::find_if(hits.begin(), hits.end(), [&](const Hit& h) { return h.collider == collider; });
    if (same == hits.end()) hits.push_back(hit);
    else if (hit.fraction < same->fraction) *same = hit;
    return m_closestHitFraction;
  }

  bool queryTriggers;
  bool all;
  std::vector<Hit> hits;
};

bool KeyLess(const PhysicsBody& a, uint64_t ownerId, uint64_t sequence) {
  return a.ownerId != ownerId ? a.ownerId < ownerId : a.staticSequence < sequence;
}

}  // namespace

struct PhysicsWorld::Impl {
  explicit Impl(Engine& engine) : engine(engine), bullet(std::make_unique<BulletWorld>()) {}
  ~Impl() { Unlink(); }

  Engine& engine;
  std::unique_ptr<BulletWorld> bullet;
  std::vector<std::unique_ptr<PhysicsBody>> bodies;  // in object order
  std::vector<Collider*> colliders;
  std::vector<Rigidbody*> rigidbodies;
  ContactTracker contacts;
  glm::vec3 gravity{0.0f, -kEarthGravity, 0.0f};
  double maxSubstep = 1.0 / double(kDefaultSubstepRate);
  uint64_t nextSequence = 1;
  uint64_t generation = 0;  // bumps when the scene goes, so running callbacks stop
  bool topologyDirty = false;

  // Drops every body and tells the components they are out of the world.
  void Unlink() {
    ++generation;
    for (auto* rb : rigidbodies) {
      rb->_world = nullptr;
      rb->_body = nullptr;
      rb->_velocity = rb->_angularVelocity = glm::vec3(0.0f);
    }
    for (auto* c : colliders) c->_world = nullptr;
    rigidbodies.clear();
    colliders.clear();
    for (auto& b : bodies) Extract(*b);
    bodies.clear();
    contacts.Clear();
    topologyDirty = false;
  }

  void Extract(PhysicsBody& b) {
    if (b.inWorld) bullet->world.removeRigidBody(b.body.get());
    b.inWorld = false;
  }

  void Insert(PhysicsBody& b, bool fresh) {
    Rigidbody* rb = b.rigidbody;
    b.dynamic = rb && !rb->isKinematic();
    b.collides = !rb || rb->detectCollisions();
    if (rb) {
      rb->_body = b.body.get();
      rb->ApplyToBody();
      if (fresh) {
        b.body->setLinearVelocity(ToBt(rb->_velocity));
        b.body->setAngularVelocity(ToBt(rb->_angularVelocity));
      }
    }
    const int group = b.collides ? int(btBroadphaseProxy::DefaultFilter) : 0;
    bullet->world.addRigidBody(b.body.get(), group, int(btBroadphaseProxy::AllFilter));
    // Bullet puts mass-less bodies to sleep on arrival; a kinematic one must stay awake.
    if (rb && rb->isKinematic()) b.body->forceActivationState(DISABLE_DEACTIVATION);
    if (rb && fresh && rb->_sleepRequested && b.dynamic) b.body->setActivationState(ISLAND_SLEEPING);
    if (rb) rb->_sleepRequested = false;
    b.inWorld = true;
  }

  // Keeps a live body's motion in its component before the body goes.
  static void SaveMotion(PhysicsBody& b) {
    if (!b.rigidbody || !b.body || b.rigidbody->_body != b.body.get()) return;
    b.rigidbody->_velocity = ToGlm(b.body->getLinearVelocity());
    b.rigidbody->_angularVelocity = ToGlm(b.body->getAngularVelocity());
    b.rigidbody->_body = nullptr;
  }

  std::unique_ptr<PhysicsBody> Build(GameObject* owner, Rigidbody* rb, std::vector<Collider*> list, uint64_t sequence) {
    auto b = BuildBody(owner, rb, std::move(list), engine.log);
    b->staticSequence = sequence;
    Insert(*b, true);
    return b;
  }

  // Works out which colliders belong to which body and rebuilds what changed.
  void RebuildMembership() {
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
      size_t index = entries.size();
      for (const GameObject* o = &c->gameObject(); o && index == entries.size(); o = o->parent()) {
        auto it = bodyOf.find(o);
        if (it != bodyOf.end()) index = it->second;
      }
      if (index < entries.size()) entries[index].colliders.push_back(c);
      else entries.push_back({c->gameObject().id(), c->sequence(), &c->gameObject(), nullptr, {c}});
    }
    for (auto& e : entries)
      std::sort(e.colliders.begin(), e.colliders.end(), [](Collider* x, Collider* y) { return x->sequence() < y->sequence(); });
    std::sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) {
      return x.ownerId != y.ownerId ? x.ownerId < y.ownerId : x.sequence < y.sequence;
    });

    std::vector<std::unique_ptr<PhysicsBody>> old;
    old.swap(bodies);
    size_t k = 0;
    std::vector<std::unique_ptr<PhysicsBody>> retired;
    for (auto& e : entries) {
      while (k < old.size() && KeyLess(*old[k], e.ownerId, e.sequence)) retired.push_back(std::move(old[k++]));
      std::unique_ptr<PhysicsBody> existing;
      if (k < old.size() && old[k]->ownerId == e.ownerId && old[k]->staticSequence == e.sequence) existing = std::move(old[k++]);
      const bool changed = std::any_of(e.colliders.begin(), e.colliders.end(), [](Collider* c) { return c->_changed; });
      if (existing && !existing->stale && !changed && existing->SameMembers(e.rb, e.colliders) && !(e.rb && e.rb->_needsRebuild)) {
        if (e.rb && e.rb->_needsReinsert) {
          Extract(*existing);
          Insert(*existing, false);
        }
        bodies.push_back(std::move(existing));
      } else {
        if (existing) {
          SaveMotion(*existing);
          Extract(*existing);
          existing.reset();
        }
        bodies.push_back(Build(e.owner, e.rb, e.colliders, e.sequence));
      }
      if (e.rb) e.rb->_needsRebuild = e.rb->_needsReinsert = false;
    }
    while (k < old.size()) retired.push_back(std::move(old[k++]));
    for (auto& b : retired) {
      SaveMotion(*b);
      Extract(*b);
    }
    for (Collider* c : colliders) c->_changed = false;
  }

  void Rebuild(std::unique_ptr<PhysicsBody>& b) {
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
  void FollowTransforms() {
    for (auto& b : bodies) {
      const uint64_t ownerVersion = b->owner->transformVersion();
      const uint64_t ownerDelta = ownerVersion - b->versions[0];
      bool reshape = false;
      for (size_t i = 0; i < b->colliders.size(); ++i)
        if (b->colliders[i]->gameObject().transformVersion() - b->versions[i + 1] != ownerDelta) reshape = true;
      if (ownerDelta == 0 && !reshape) continue;
      if (!reshape && glm::any(glm::greaterThan(glm::abs(b->owner->lossyScale() - b->scale), glm::vec3(1e-6f)))) reshape = true;
      if (reshape) {
        Rebuild(b);
        continue;
      }
      b->PlaceAtOwner();
      if (b->inWorld) bullet->world.updateSingleAabb(b->body.get());
      if (b->rigidbody) b->body->activate(true);
      b->RecordVersions();
    }
  }

  void Sync() {
    if (topologyDirty) RebuildMembership();
    FollowTransforms();
  }

  size_t CountInWorld() const {
    return size_t(std::count_if(bodies.begin(), bodies.end(), [](const auto& b) { return b->inWorld; }));
  }

  // Kinematic targets are reached over the step's sub-steps.
  void BeginMoves(float span) {
    for (auto& b : bodies) {
      Rigidbody* rb = b->rigidbody;
      if (!rb || !b->isKinematic() || (!rb->_movePosition && !rb->_moveRotation)) continue;
      const glm::quat rotation = glm::normalize(rb->_moveRotation.value_or(b->owner->rotation()));
      const glm::vec3 position = rb->_movePosition.value_or(b->owner->position());
      b->moveFrom = b->body->getWorldTransform();
      b->moveTo = bullet::MakeTransform(rotation, position + rotation * b->com);
      b->moving = true;
      btVector3 linear, angular;
      btTransformUtil::calculateVelocity(b->moveFrom, b->moveTo, span, linear, angular);
      b->body->setLinearVelocity(linear);
      b->body->setAngularVelocity(angular);
      rb->_movePosition.reset();
      rb->_moveRotation.reset();
    }
  }

  void ApplyInputs(PhysicsBody& b, float h) {
    Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    const bool push = rb._acceleration != glm::vec3(0.0f);
    const bool turn = rb._torque != glm::vec3(0.0f) || rb._angularAcceleration != glm::vec3(0.0f);
    if (!push && !turn) return;
    if (push) body.setLinearVelocity(body.getLinearVelocity() + ToBt(rb._acceleration * h) * body.getLinearFactor());
    if (turn) {
      const btVector3 alpha = body.getInvInertiaTensorWorld() * ToBt(rb._torque) + ToBt(rb._angularAcceleration);
      body.setAngularVelocity(body.getAngularVelocity() + alpha * h * body.getAngularFactor());
    }
    body.activate(true);
  }

  // Holds frozen axes exactly and the spin under its limit.
  static void Restrain(PhysicsBody& b) {
    Rigidbody& rb = *b.rigidbody;
    btRigidBody& body = *b.body;
    btVector3 w = body.getAngularVelocity();
    const float limit = rb.maxAngularVelocity();
    if (w.length2() > limit * limit) body.setAngularVelocity(w * (limit / w.length()));
    const RigidbodyConstraints frozen = rb.constraints();
    if (frozen == RigidbodyConstraints::None) return;
    body.setLinearVelocity(body.getLinearVelocity() * body.getLinearFactor());
    body.setAngularVelocity(body.getAngularVelocity() * body.getAngularFactor());
    btTransform t = body.getWorldTransform();
    const btVector3& before = b.preTransform.getOrigin();
    btVector3 origin = t.getOrigin();
    if (HasAny(frozen, RigidbodyConstraints::FreezePositionX)) origin.setX(before.x());
    if (HasAny(frozen, RigidbodyConstraints::FreezePositionY)) origin.setY(before.y());
    if (HasAny(frozen, RigidbodyConstraints::FreezePositionZ)) origin.setZ(before.z());
    t.setOrigin(origin);
    if ((frozen & RigidbodyConstraints::FreezeRotation) == RigidbodyConstraints::FreezeRotation) t.setBasis(b.preTransform.getBasis());
    body.setWorldTransform(t);
  }

  void Substep(float h, int index, int count) {
    for (auto& b : bodies) {
      if (!b->rigidbody || !b->inWorld) continue;
      if (b->dynamic) {
        ApplyInputs(*b, h);
        b->preTransform = b->body->getWorldTransform();
      } else if (b->moving) {
        const float t = float(index + 1) / float(count);
        btTransform next;
        next.setOrigin(b->moveFrom.getOrigin().lerp(b->moveTo.getOrigin(), t));
        next.setRotation(b->moveFrom.getRotation().slerp(b->moveTo.getRotation(), t));
        b->body->setWorldTransform(next);
      }
      b->preVelocity = ToGlm(b->body->getLinearVelocity());
    }
    bullet->world.stepSimulation(h, 0, h);
    for (auto& b : bodies)
      if (b->rigidbody && b->inWorld && b->dynamic) Restrain(*b);
    contacts.Collect(bullet->dispatcher);
    CollectTriggers();
  }

  // Every trigger against everything it may hear of: a body, or anything if
  // the trigger itself is a body. Pairs that cannot have moved keep their state.
  void CollectTriggers() {
    std::vector<std::pair<int, int>> parts;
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
        OverlappingParts(bullet->world, *t.body, *o.body, parts);
        for (const auto& [pt, po] : parts) contacts.AddTrigger(t.ColliderAt(pt), o.ColliderAt(po));
      }
    }
  }

  void WriteBack() {
    for (auto& b : bodies) {
      if (!b->rigidbody || !b->inWorld || !b->body->isActive()) continue;
      if (b->isKinematic() && !b->moving) continue;  // nothing moved it
      b->moving = false;
      glm::vec3 position;
      glm::quat rotation;
      b->OwnerPose(position, rotation);
      b->owner->SetPosition(position);
      b->owner->SetRotation(rotation);
    }
    // After all of them: a body's object may sit under another's.
    for (auto& b : bodies)
      if (b->rigidbody) b->RecordVersions();
  }

  template <class Call> void Deliver(Collider& self, const char* what, Call&& call) {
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
          engine.log.Exception(std::string(what) + " failed on " + o->name() + ": " + e.what());
        }
      }
    }
  }

  void Dispatch() {
    const uint64_t scene = generation;
    // Copies: callbacks may take colliders out of the world meanwhile.
    const std::vector<ColliderPair> begun = contacts.contactsBegun();
    const std::vector<ColliderPair> entered = contacts.triggersEntered();
    const std::vector<ColliderPair> exited = contacts.triggersExited();
    auto live = [&](const ColliderPair& p) { return scene == generation && p.a->_world && p.b->_world; };

    for (const ColliderPair& p : begun) {
      if (!live(p)) continue;
      const Collision forA{p.b, &p.b->gameObject(), p.b->attachedRigidbody(), p.relativeVelocity, p.point, p.normal};
      const Collision forB{p.a, &p.a->gameObject(), p.a->attachedRigidbody(), -p.relativeVelocity, p.point, -p.normal};
      Deliver(*p.a, "OnCollisionEnter", [&](Component& c) { c.OnCollisionEnter(forA); });
      if (live(p)) Deliver(*p.b, "OnCollisionEnter", [&](Component& c) { c.OnCollisionEnter(forB); });
    }
    for (const ColliderPair& p : entered) {
      if (!live(p)) continue;
      Deliver(*p.a, "OnTriggerEnter", [&](Component& c) { c.OnTriggerEnter(*p.b); });
      if (live(p)) Deliver(*p.b, "OnTriggerEnter", [&](Component& c) { c.OnTriggerEnter(*p.a); });
    }
    for (const ColliderPair& p : exited) {
      if (!live(p)) continue;
      Deliver(*p.a, "OnTriggerExit", [&](Component& c) { c.OnTriggerExit(*p.b); });
      if (live(p)) Deliver(*p.b, "OnTriggerExit", [&](Component& c) { c.OnTriggerExit(*p.a); });
    }
  }

  void Step(float dt) {
    Sync();
    if (!(dt > 0.0f)) return;
    // Equal sub-steps, none longer than the locked rate allows: a step
    // simulates exactly its own time, and kinematic moves come out even.
    const int count = std::clamp(int(std::ceil(double(dt) / maxSubstep - 1e-4)), 1, kMaxSubstepsPerStep);
    const float h = float(double(dt) / count);
    BeginMoves(dt);
    for (int i = 0; i < count; ++i) Substep(h, i, count);
    for (auto* rb : rigidbodies) rb->_acceleration = rb->_torque = rb->_angularAcceleration = glm::vec3(0.0f);
    contacts.FinishStep();
    WriteBack();
    Dispatch();
  }

  std::vector<RaycastHit> Cast(const Ray& ray, float maxDistance, bool queryTriggers, bool all) {
    Sync();
    const float length = glm::length(ray.direction);
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) return {};
    const glm::vec3 direction = ray.direction / length;
    const float reach = std::min(maxDistance, kLongestRay);
    const btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + direction * reach);
    RayCollector collector(queryTriggers, all);
    bullet->world.rayTest(from, to, collector);
    std::vector<RaycastHit> out;
    for (const auto& h : collector.hits) {
      RaycastHit hit;
      hit.distance = h.fraction * reach;
      hit.point = ray.origin + direction * hit.distance;
      hit.normal = h.normal;
      hit.collider = h.collider;
      hit.gameObject = &h.collider->gameObject();
      hit.rigidbody = h.collider->attachedRigidbody();
      out.push_back(hit);
    }
    std::sort(out.begin(), out.end(), [](const RaycastHit& x, const RaycastHit& y) {
      return x.distance != y.distance ? x.distance < y.distance : x.collider->sequence() < y.collider->sequence();
    });
    return out;
  }
};

PhysicsWorld::PhysicsWorld(Engine& engine) : _impl(std::make_unique<Impl>(engine)) {
  // Plain functions of the two bodies, the same for every world.
  gCalculateCombinedFrictionCallback = &AverageFriction;
  gCalculateCombinedRestitutionCallback = &AverageRestitution;
}

PhysicsWorld::~PhysicsWorld() = default;

glm::vec3 PhysicsWorld::gravity() const { return _impl->gravity; }

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
  _impl->gravity = gravity;
  for (auto& b : _impl->bodies)
    if (b->rigidbody && b->rigidbody->_body == b->body.get()) b->rigidbody->ApplyToBody();
}

float PhysicsWorld::substepRate() const { return float(1.0 / _impl->maxSubstep); }

void PhysicsWorld::SetSubstepRate(float hertz) {
  if (!(hertz > 0.0f)) {
    _impl->engine.log.Error("PhysicsWorld: sub-step rate must be positive");
    return;
  }
  _impl->maxSubstep = 1.0 / double(hertz);
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, bool queryTriggers) {
  auto hits = _impl->Cast(ray, maxDistance, queryTriggers, false);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, bool queryTriggers) {
  return _impl->Cast(ray, maxDistance, queryTriggers, true);
}

size_t PhysicsWorld::bodyCount() {
  _impl->Sync();
  return _impl->CountInWorld();
}

void PhysicsWorld::FixedStep(float dt) { _impl->Step(dt); }

void PhysicsWorld::SceneUnloading() {
  _impl->Unlink();
  _impl->bullet = std::make_unique<BulletWorld>();  // a fresh world: the next scene runs as if first
}

void PhysicsWorld::AddCollider(Collider* c) {
  if (c->_world) return;
  if (c->_sequence == 0) c->_sequence = _impl->nextSequence++;
  c->_world = this;
  _impl->colliders.push_back(c);
  _impl->topologyDirty = true;
}

void PhysicsWorld::RemoveCollider(Collider* c) {
  if (c->_world != this) return;
  c->_world = nullptr;
  std::erase(_impl->colliders, c);
  _impl->contacts.Forget(c);
  for (auto& b : _impl->bodies)
    for (auto& member : b->colliders)
      if (member == c) {
        member = nullptr;
        b->stale = true;
      }
  _impl->topologyDirty = true;
}

void PhysicsWorld::ColliderChanged(Collider* c) {
  c->_changed = true;
  _impl->topologyDirty = true;
}

void PhysicsWorld::AddRigidbody(Rigidbody* rb) {
  if (rb->_world) return;
  rb->_world = this;
  _impl->rigidbodies.push_back(rb);
  _impl->topologyDirty = true;
}

void PhysicsWorld::RemoveRigidbody(Rigidbody* rb) {
  if (rb->_world != this) return;
  rb->_world = nullptr;
  rb->_body = nullptr;
  rb->_velocity = rb->_angularVelocity = glm::vec3(0.0f);
  rb->_acceleration = rb->_torque = rb->_angularAcceleration = glm::vec3(0.0f);
  rb->_movePosition.reset();
  rb->_moveRotation.reset();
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
