/*
 * Sets up a Bullet world: pool sizes, the algorithms for hull and box pairs, the pair filter and
 * the solver. PoolSizes runs before the constructor body, as it feeds the `configuration` member.
 * UseAverageMaterials stands apart because it changes Bullet's global callbacks.
 */
#include "engine/physics/BulletWorld.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

namespace engine {

namespace {

// Friction of 0.6 against 0.2 gives 0.4, where Bullet's own rule, a product, would give 0.12.
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return 0.5f * (a->getFriction() + b->getFriction());
}
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return 0.5f * (a->getRestitution() + b->getRestitution());
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const {
  const PhysicsBody* a = BodyOf(p0);
  const PhysicsBody* b = BodyOf(p1);
  // An object with no body behind it gets no pairs.
  if (!a || !b || !a->collides || !b->collides || a->trigger || b->trigger) return false;
  return a->dynamic || b->dynamic;
}

btDefaultCollisionConstructionInfo BulletWorld::PoolSizes() {
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kManifoldPoolSize;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kAlgorithmPoolSize;
  return info;
}

BulletWorld::BulletWorld(float restitutionThreshold) {
  // Bullet's own algorithm for the pair is fetched from the configuration and kept in `general`.
  hullOnBox.general = configuration.getCollisionAlgorithmCreateFunc(CONVEX_HULL_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE);
  boxUnderHull.general =
      configuration.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE);
  boxUnderHull.m_swapped = true;
  // The dispatcher looks algorithms up by ordered pair of shape types, so both orders need an
  // entry.
  dispatcher.registerCollisionCreateFunc(CONVEX_HULL_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &hullOnBox);
  dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CONVEX_HULL_SHAPE_PROXYTYPE, &boxUnderHull);
  world.getPairCache()->setOverlapFilterCallback(&filter);
  world.setForceUpdateAllAabbs(false);   // moved statics are updated one by one
  world.setGravity(btVector3(0, 0, 0));  // each body carries its own
  // Same order of work every run: no randomised solver order.
  world.getSolverInfo().m_solverMode = SOLVER_SIMD | SOLVER_USE_WARMSTARTING;
  world.getSolverInfo().m_restitutionVelocityThreshold = restitutionThreshold;
}

void UseAverageMaterials() {
  gCalculateCombinedFrictionCallback = &AverageFriction;
  gCalculateCombinedRestitutionCallback = &AverageRestitution;
}

}  // namespace engine
