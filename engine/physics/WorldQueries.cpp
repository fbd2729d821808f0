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
    Collider* collider =
        body ? body->ColliderAt(r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1) : nullptr;
    if (!collider) return m_closestHitFraction;
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                           : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    const Hit hit{float(r.m_hitFraction), glm::normalize(ToGlm(n)), collider};
    if (!all) {
      m_closestHitFraction = r.m_hitFraction;
      m_collisionObject = r.m_collisionObject;
      hits.assign(1, hit);
      return r.m_hitFraction;
    }
    auto same = std::find_if(hits.begin(), hits.end(), [&](const Hit& h) { return h.collider == collider; });
    if (same == hits.end())
      hits.push_back(hit);
    else if (hit.fraction < same->fraction)
      *same = hit;
    return m_closestHitFraction;
  }

  bool queryTriggers;
  bool all;
  std::vector<Hit> hits;
};

}  // namespace

std::vector<RaycastHit> PhysicsWorld::Impl::Cast(const Ray& ray, float maxDistance, bool queryTriggers, bool all) {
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

}  // namespace engine
