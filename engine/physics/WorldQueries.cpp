// Ray casts against the world as it stands, objects moved by hand included.
#include <algorithm>
#include <utility>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

using bullet::ToBt;
using bullet::ToGlm;

namespace {

// Keeps the ray's end finite when the caller passes an infinite distance; infinity times a zero
// direction component would give NaN.
constexpr float kLongestRay = 1.0e6f;

// Where a ray from `from` to `to` enters a box: the fraction along it and the
// face's normal. A ray starting inside meets it at once.
bool RayIntoBox(const btVector3& from, const btVector3& to, const btTransform& box, const btVector3& half,
                btScalar& fraction, btVector3& normal) {
  // Works in the box's own space, where the faces are axis-aligned. The transform keeps
  // proportions along the ray, so the fraction found here holds in the world too.
  const btVector3 a = box.invXform(from), d = box.invXform(to) - a;
  btScalar enter = 0.0f, leave = 1.0f;
  int face = -1;
  for (int k = 0; k < 3; ++k) {
    // A ray parallel to these two faces would divide by almost zero. It misses if it starts
    // outside them; otherwise this axis sets no limit.
    if (btFabs(d[k]) < SIMD_EPSILON) {
      if (btFabs(a[k]) > half[k]) return false;
      continue;
    }
    // With half 1, a = -5 and d = 10, the ray is between the faces from 0.4 to 0.6. With d = 3 it
    // would enter at 4/3, past the end, and the test against leave rejects it.
    btScalar t0 = (-half[k] - a[k]) / d[k], t1 = (half[k] - a[k]) / d[k];
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > enter) {
      enter = t0;
      face = k;
    }
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  fraction = enter;
  btVector3 local(0, 0, 0);
  // The face that was entered looks against the ray. With face still -1 the ray began inside, so
  // the normal is the reversed ray direction and the fraction is 0.
  if (face >= 0) local[face] = d[face] > 0.0f ? -1.0f : 1.0f;
  normal = face >= 0 ? box.getBasis() * local : -(to - from).normalized();
  return true;
}

// Collects into the caller's list; `distance` holds the ray fraction until
// the cast turns it into a distance.
struct RayCollector : btCollisionWorld::RayResultCallback {
  RayCollector(bool queryTriggers, bool all, bool sceneryOnly, std::vector<RaycastHit>& hits, const btVector3& from,
               const btVector3& to)
      : queryTriggers(queryTriggers), all(all), sceneryOnly(sceneryOnly), hits(hits), from(from), to(to) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!RayResultCallback::needsCollision(proxy)) return false;
    const PhysicsBody* body = BodyOf(proxy);
    if (!body || body->stale || !(queryTriggers || !body->trigger)) return false;
    if (!sceneryOnly) return true;
    // For a cast of all scenery this filter does the work itself: CastBoxes records the hits and
    // the false result keeps Bullet from testing the body again. Closest-hit casts go to Bullet,
    // which shortens the ray as it finds hits.
    return !body->rigidbody && !(all && CastBoxes(*body));
  }

  // Scenery built of boxes takes the ray here, in a few sums, instead of in
  // Bullet's general convex cast; anything else is left to Bullet.
  bool CastBoxes(const PhysicsBody& body) const {
    // The result tells whether the body was dealt with, not whether it was hit: a miss on a box
    // also returns true.
    const btCollisionShape* shape = body.body->getCollisionShape();
    const btTransform& world = body.body->getWorldTransform();
    btScalar fraction;
    btVector3 normal;
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
      if (RayIntoBox(from, to, world, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), fraction, normal))
        Record(body.ColliderAt(-1), fraction, normal);
      return true;
    }
    if (!shape->isCompound()) return false;
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    // All children are checked before any is cast, so a mixed compound goes to Bullet whole, with
    // nothing recorded here.
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
      if (compound->getChildShape(i)->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    for (int i = 0; i < compound->getNumChildShapes(); ++i) {
      const auto* box = static_cast<const btBoxShape*>(compound->getChildShape(i));
      if (RayIntoBox(from, to, world * compound->getChildTransform(i), box->getHalfExtentsWithMargin(), fraction, normal))
        Record(body.ColliderAt(i), fraction, normal);
    }
    return true;
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // For a compound of convex children Bullet passes the child index as m_triangleIndex; a single
    // convex shape has no shape info, hence -1.
    const PhysicsBody* body = BodyOf(r.m_collisionObject);
    Collider* collider =
        body ? body->ColliderAt(r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1) : nullptr;
    if (!collider) return m_closestHitFraction;
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                           : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (!all) {
      RaycastHit hit;
      hit.distance = float(r.m_hitFraction);
      hit.normal = glm::normalize(ToGlm(n));
      hit.collider = collider;
      // Shortening the fraction makes Bullet drop whatever lies farther, so each accepted hit
      // replaces the last and the list holds one at most.
      m_closestHitFraction = r.m_hitFraction;
      m_collisionObject = r.m_collisionObject;
      hits.assign(1, hit);
      return r.m_hitFraction;
    }
    Record(collider, r.m_hitFraction, n);
    // The fraction is left unchanged, so the ray keeps its full length and colliders behind this
    // one are still reported.
    return m_closestHitFraction;
  }

  // One hit a collider, the nearest.
  void Record(Collider* collider, btScalar fraction, const btVector3& normal) const {
    if (!collider) return;
    RaycastHit hit;
    hit.distance = float(fraction);
    hit.normal = glm::normalize(ToGlm(normal));
    hit.collider = collider;
    // A collider may be hit more than once; fractions 0.6 and then 0.4 leave a single entry at
    // 0.4.
    auto same = std::find_if(hits.begin(), hits.end(), [&](const RaycastHit& h) { return h.collider == collider; });
    if (same == hits.end())
      hits.push_back(hit);
    else if (hit.distance < same->distance)
      *same = hit;
  }

  bool queryTriggers;
  bool all;
  bool sceneryOnly;
  std::vector<RaycastHit>& hits;
  btVector3 from, to;
};

}  // namespace

void PhysicsWorld::Impl::Cast(const Ray& ray, float maxDistance, bool queryTriggers, bool all,
                              std::vector<RaycastHit>& out, bool sceneryOnly) {
  out.clear();
  // Brings bodies up to date with their objects first, so a query may rebuild or move bodies.
  Sync();
  const float length = glm::length(ray.direction);
  // Written as negated comparisons so that NaN is refused too; the caller then gets an empty list.
  if (!(length > 0.0f) || !(maxDistance > 0.0f)) return;
  const glm::vec3 direction = ray.direction / length;
  const float reach = std::min(maxDistance, kLongestRay);
  const btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + direction * reach);
  RayCollector collector(queryTriggers, all, sceneryOnly, out, from, to);
  bullet->world.rayTest(from, to, collector);
  for (RaycastHit& hit : out) {
    // Turns the fraction into a distance: 0.4 of a reach of 50 is 20. The point below depends on
    // this being done first.
    hit.distance = hit.distance * reach;
    hit.point = ray.origin + direction * hit.distance;
    hit.gameObject = &hit.collider->gameObject();
    // Scenery-only casts accept just bodies without a Rigidbody, so there is none to look up.
    hit.rigidbody = sceneryOnly ? nullptr : hit.collider->attachedRigidbody();
  }
  // Equal distances fall back to the collider's sequence, which keeps the order repeatable.
  std::sort(out.begin(), out.end(), [](const RaycastHit& x, const RaycastHit& y) {
    return x.distance != y.distance ? x.distance < y.distance : x.collider->sequence() < y.collider->sequence();
  });
}

}  // namespace engine
