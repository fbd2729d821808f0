#pragma once
// The Bullet objects behind one physics world, set up the same way every
// time, and the link from a Bullet object back to the body it stands for.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include "engine/physics/HullOnBoxAlgorithm.h"
#include "engine/physics/PhysicsBody.h"

namespace engine {

inline PhysicsBody* BodyOf(const btCollisionObject* object) {
  return object ? static_cast<PhysicsBody*>(object->getUserPointer()) : nullptr;
}
inline PhysicsBody* BodyOf(const btBroadphaseProxy* proxy) {
  return BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

// Which pairs Bullet looks at: solid things of which one at least is a
// moving body. Triggers are looked after by the world itself.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override;
};

struct BulletWorld {
  // `restitutionThreshold`: slower meetings than this (units per second) do not bounce.
  explicit BulletWorld(float restitutionThreshold);

  // Bullet's default pools hold 4,096 contact manifolds and as many pair
  // algorithms, 3.6 MB of them; a lane never has more than a few dozen of
  // either at once, and past the pools Bullet takes memory from the heap.
  static constexpr int kManifoldPoolSize = 256;
  static constexpr int kAlgorithmPoolSize = 512;
  static btDefaultCollisionConstructionInfo PoolSizes();

  HullOnBoxAlgorithm::CreateFunc hullOnBox, boxUnderHull;  // outlive the dispatcher that uses them
  btDefaultCollisionConfiguration configuration{PoolSizes()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
  PairFilter filter;
};

// Two materials meet half way, as designers of this kind of game expect.
// Bullet keeps the rule in globals: the same plain functions for every world.
void UseAverageMaterials();

}  // namespace engine
