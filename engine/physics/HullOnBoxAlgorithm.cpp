/*
 * Finds contacts between a convex hull and a box by picking hull corners near one face, and hands
 * the pair to a general algorithm when that does not apply. processCollision tries OnFace first,
 * and whichever way is taken, the other's old points are cleared so that the solver does not see
 * both sets. Each instance owns its manifold and its fallback algorithm, and gives both back to
 * the dispatcher when destroyed.
 */
#include "engine/physics/HullOnBoxAlgorithm.h"

#include <new>

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace engine {

btCollisionAlgorithm* HullOnBoxAlgorithm::CreateFunc::CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                                               const btCollisionObjectWrapper* body0,
                                                                               const btCollisionObjectWrapper* body1) {
  // `general` must have been set by now. The fallback is made with the bodies in their original
  // order, the same order processCollision later passes on to it.
  btCollisionAlgorithm* fallback = general->CreateCollisionAlgorithm(info, body0, body1);
  void* memory = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(HullOnBoxAlgorithm));
  return new (memory) HullOnBoxAlgorithm(info, body0, body1, m_swapped, fallback);
}

HullOnBoxAlgorithm::HullOnBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
                                       const btCollisionObjectWrapper* body1, bool swapped, btCollisionAlgorithm* general)
    : btActivatingCollisionAlgorithm(info, body0, body1), _general(general), _swapped(swapped) {
  const btCollisionObjectWrapper* hull = swapped ? body1 : body0;
  const btCollisionObjectWrapper* box = swapped ? body0 : body1;
  // The hull is always the manifold's first body, even when the pair came swapped. That fits the
  // normal OnFace reports, which points from the box towards the hull.
  _manifold = m_dispatcher->getNewManifold(hull->getCollisionObject(), box->getCollisionObject());
}

HullOnBoxAlgorithm::~HullOnBoxAlgorithm() {
  if (_manifold) m_dispatcher->releaseManifold(_manifold);
  // The fallback's memory comes from the dispatcher, so it is destroyed by hand and then freed
  // there rather than with delete.
  _general->~btCollisionAlgorithm();
  m_dispatcher->freeCollisionAlgorithm(_general);
}

void HullOnBoxAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
  if (_manifold) manifolds.push_back(_manifold);
  _general->getAllContactManifolds(manifolds);
}

void HullOnBoxAlgorithm::processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                                          const btDispatcherInfo& info, btManifoldResult* result) {
  const btCollisionObjectWrapper* hull = _swapped ? body1 : body0;
  const btCollisionObjectWrapper* box = _swapped ? body0 : body1;
  if (OnFace(hull, box, result)) {
    if (_usedGeneral) {  // its old points would linger otherwise
      btManifoldArray others;
      _general->getAllContactManifolds(others);
      for (int i = 0; i < others.size(); ++i) others[i]->clearManifold();
      _usedGeneral = false;
    }
    return;
  }
  // OnFace adds points only once it is sure to succeed, so after a refusal the manifold can hold
  // only points of earlier steps. They go before the general test adds its own.
  _manifold->clearManifold();
  _general->processCollision(body0, body1, info, result);
  _usedGeneral = true;
}

bool HullOnBoxAlgorithm::OnFace(const btCollisionObjectWrapper* hullWrap, const btCollisionObjectWrapper* boxWrap, btManifoldResult* result) {
  const auto* hull = static_cast<const btConvexHullShape*>(hullWrap->getCollisionShape());
  const auto* box = static_cast<const btBoxShape*>(boxWrap->getCollisionShape());
  const btTransform& boxWorld = boxWrap->getWorldTransform();
  // Working in the box's own axes turns each face into a plane of constant coordinate.
  const btTransform hullToBox = boxWorld.inverseTimes(hullWrap->getWorldTransform());
  const btVector3 half = box->getHalfExtentsWithMargin();
  const btScalar margin = hull->getMargin();

  // The face the hull's origin (its centre of mass, inside it) stands over.
  const btVector3& centre = hullToBox.getOrigin();
  // Takes the axis on which the origin lies furthest outside the box. With half extents (2, 0.5,
  // 2) and an origin at (0.3, 1.2, 0) the excesses are -1.7, 0.7 and -2, so axis 1 is chosen and
  // `side` is +1. An origin outside on no axis leaves -1, and the general test takes the pair.
  int axis = -1;
  btScalar outside = 0.0f;
  for (int k = 0; k < 3; ++k) {
    const btScalar excess = btFabs(centre[k]) - half[k];
    if (excess > outside) {
      outside = excess;
      axis = k;
    }
  }
  if (axis < 0) return false;
  const btScalar side = centre[axis] > 0.0f ? 1.0f : -1.0f;
  const int u = (axis + 1) % 3, v = (axis + 2) % 3;
  // The distance at which Bullet itself drops a contact point, so a corner is not taken up here
  // only to be thrown out at the refresh.
  const btScalar reach = _manifold->getContactBreakingThreshold();

  // Of the corners near the plane, the ones furthest out along the face's
  // two axes hold a body as well as a whole ring of them. Chosen by place,
  // not by depth, they stay the same while a body rests, so the solver's
  // remembered impulses keep fitting and the body does not creep.
  struct Pick {
    btVector3 point;
    btScalar depth;
    bool set = false;
  } picks[4];
  const btVector3* points = hull->getUnscaledPoints();
  const btVector3& scaling = hull->getLocalScaling();
  // Most corners are clear of the face: their height over it alone rules them out.
  const btVector3& row = hullToBox.getBasis()[axis];
  const btScalar rise = hullToBox.getOrigin()[axis];
  for (int i = 0; i < hull->getNumPoints(); ++i) {
    const btVector3 q = points[i] * scaling;
    // The dot product gives just one coordinate of hullToBox(q), sparing the full transform. At
    // height 0.56 over the box's centre, with margin 0.04 and half extent 0.5, the gap is 0.02.
    // Corners ruled out here may overhang the face without forcing the general test.
    if (side * (q.dot(row) + rise) - margin - half[axis] >= reach) continue;  // clear of the face, wherever it is
    const btVector3 p = hullToBox(q);
    const btScalar d = side * p[axis] - margin - half[axis];
    if (btFabs(p[u]) > half[u] || btFabs(p[v]) > half[v]) return false;  // round an edge
    // With a half extent of 0.5, a depth below -0.5 means the corner has passed the box's middle
    // plane, where this face is no longer a sound way out.
    if (d < -half[axis]) return false;  // through the box
    // The first near corner fills all four picks. Later ones must be strictly further out, so on a
    // tie the earlier corner stays.
    const bool further[4] = {!picks[0].set || p[u] < picks[0].point[u], !picks[1].set || p[u] > picks[1].point[u],
                             !picks[2].set || p[v] < picks[2].point[v], !picks[3].set || p[v] > picks[3].point[v]};
    for (int k = 0; k < 4; ++k)
      if (further[k]) picks[k] = {p, d, true};
  }

  // The result must know its manifold before points are added, as addContactPoint writes into it.
  result->setPersistentManifold(_manifold);
  btVector3 normal(0, 0, 0);
  normal[axis] = side;
  const btVector3 worldNormal = boxWorld.getBasis() * normal;
  for (int k = 0; k < 4; ++k) {
    if (!picks[k].set) continue;
    bool repeat = false;
    // One corner can hold several picks. They are copies of the same value, so exact comparison
    // finds them.
    for (int j = 0; j < k; ++j) repeat = repeat || picks[j].point == picks[k].point;
    if (repeat) continue;
    btVector3 onFace = picks[k].point;
    onFace[axis] = side * half[axis];
    // Bullet wants the point on the box and works out the hull's from it, along the normal by the
    // depth. A negative depth means penetration.
    result->addContactPoint(worldNormal, boxWorld(onFace), picks[k].depth);
  }
  // Also runs when no corner was near, so points kept from earlier steps are dropped once they
  // have drifted out of reach.
  if (_manifold->getNumContacts()) result->refreshContactPoints();
  return true;
}

}  // namespace engine
