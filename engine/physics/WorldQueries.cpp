// Ray casts against the world as it stands, objects moved by hand included.
#include <algorithm>

#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine {

using bullet::ToBt;
using bullet::ToGlm;

namespace {

constexpr float kLongestRay = 1.0e6f;

// Collects into the caller's list; `distance` holds the ray fraction until
// the cast turns it into a distance.
struct RayCollector : btCollisionWorld::RayResultCallback {
  RayCollector(bool queryTriggers, bool all, std::vector<RaycastHit>& hits)
      : queryTriggers(queryTriggers), all(all), hits(hits) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!RayResultCallback::needsCollision(proxy)) return false;
    const PhysicsBody* body = BodyOf(proxy);
    return body && !body->stale && (queryTriggers || !body->trigger);
  }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    const PhysicsBody* body = BodyOf(r.m_collisionObject);
    Collider* collider =
        body ? body->ColliderAt(r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1) : nullptr;
    if (!collider) return m_closestHitFraction;
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                           : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    RaycastHit hit;
    hit.distance = float(r.m_hitFraction);
    hit.normal = glm::normalize(ToGlm(n));
    hit.collider = collider;
    if (!all) {
      m_closestHitFraction = r.m_hitFraction;
      m_collisionObject = r.m_collisionObject;
      hits.assign(1, hit);
      return r.m_hitFraction;
    }
    auto same = std::find_if(hits.begin(), hits.end(), [&](const RaycastHit& h) { return h.collider == collider; });
    if (same == hits.end())
      hits.push_back(hit);
    else if (hit.distance < same->distance)
      *same = hit;
    return m_closestHitFraction;
  }

  bool queryTriggers;
  bool all;
  std::vector<RaycastHit>& hits;
};

}  // namespace

void PhysicsWorld::Impl::Cast(const Ray& ray, float maxDistance, bool queryTriggers, bool all,
                              std::vector<RaycastHit>& out) {
  out.clear();
  Sync();
  const float length = glm::length(ray.direction);
  if (!(length > 0.0f) || !(maxDistance > 0.0f)) return;
  const glm::vec3 direction = ray.direction / length;
  const float reach = std::min(maxDistance, kLongestRay);
  const btVector3 from = ToBt(ray.origin), to = ToBt(ray.origin + direction * reach);
  RayCollector collector(queryTriggers, all, out);
  bullet->world.rayTest(from, to, collector);
  for (RaycastHit& hit : out) {
    hit.distance = hit.distance * reach;
    hit.point = ray.origin + direction * hit.distance;
    hit.gameObject = &hit.collider->gameObject();
    hit.rigidbody = hit.collider->attachedRigidbody();
  }
  std::sort(out.begin(), out.end(), [](const RaycastHit& x, const RaycastHit& y) {
    return x.distance != y.distance ? x.distance < y.distance : x.collider->sequence() < y.collider->sequence();
  });
}

}  // namespace engine
