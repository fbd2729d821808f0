#include "engine/physics/TriggerOverlaps.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace engine {

struct TriggerOverlaps::Part {
  const btCollisionShape* shape;
  btTransform world;
  int index;
  btVector3 min, max;  // bounds in the world
};

TriggerOverlaps::TriggerOverlaps() = default;
TriggerOverlaps::~TriggerOverlaps() = default;

namespace {

using Part = TriggerOverlaps::Part;

void PartsOf(const btCollisionObject& o, std::vector<Part>& out) {
  out.clear();
  const btCollisionShape* shape = o.getCollisionShape();
  auto add = [&](const btCollisionShape* s, const btTransform& t, int index) {
    if (s->getShapeType() == EMPTY_SHAPE_PROXYTYPE) return;
    Part p{s, t, index, {}, {}};
    s->getAabb(t, p.min, p.max);
    out.push_back(p);
  };
  if (shape->isCompound()) {
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
      add(compound->getChildShape(i), o.getWorldTransform() * compound->getChildTransform(i), i);
  } else {
    add(shape, o.getWorldTransform(), -1);
  }
}

// A part whose bounds lie wholly inside a box certainly overlaps it.
bool InsideBox(const Part& box, const Part& other) {
  const btVector3 half = static_cast<const btBoxShape*>(box.shape)->getHalfExtentsWithMargin();
  const btTransform toBox = box.world.inverse();
  for (int corner = 0; corner < 8; ++corner) {
    const btVector3 p(corner & 1 ? other.max.x() : other.min.x(), corner & 2 ? other.max.y() : other.min.y(),
                      corner & 4 ? other.max.z() : other.min.z());
    const btVector3 local = toBox(p);
    if (btFabs(local.x()) > half.x() || btFabs(local.y()) > half.y() || btFabs(local.z()) > half.z()) return false;
  }
  return true;
}

// A point of the part's core (the shape inside its skin), in the world, if the
// shape has an obvious one: the centre of a round or boxy shape, the mean of a
// hull's corners.
bool CorePoint(const Part& part, btVector3& out) {
  switch (part.shape->getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
    case BOX_SHAPE_PROXYTYPE:
    case CAPSULE_SHAPE_PROXYTYPE:
      out = part.world.getOrigin();
      return true;
    case CONVEX_HULL_SHAPE_PROXYTYPE: {
      const auto* hull = static_cast<const btConvexHullShape*>(part.shape);
      if (hull->getNumPoints() == 0) return false;
      btVector3 sum(0, 0, 0);
      for (int i = 0; i < hull->getNumPoints(); ++i) sum += hull->getUnscaledPoints()[i];
      out = part.world(sum / btScalar(hull->getNumPoints()) * hull->getLocalScaling());
      return true;
    }
    default:
      return false;
  }
}

// A part with a point of its core inside a box's core meets it: GJK would only
// say so at far greater cost.
bool CoreInsideBox(const Part& box, const Part& other) {
  btVector3 p;
  if (!CorePoint(other, p)) return false;
  const btVector3 half = static_cast<const btBoxShape*>(box.shape)->getHalfExtentsWithoutMargin();
  const btVector3 local = box.world.invXform(p);
  return btFabs(local.x()) < half.x() && btFabs(local.y()) < half.y() && btFabs(local.z()) < half.z();
}

bool ConvexOverlap(const Part& a, const Part& b) {
  if (a.shape->getShapeType() == BOX_SHAPE_PROXYTYPE && (InsideBox(a, b) || CoreInsideBox(a, b))) return true;
  if (b.shape->getShapeType() == BOX_SHAPE_PROXYTYPE && (InsideBox(b, a) || CoreInsideBox(b, a))) return true;
  const auto* ca = static_cast<const btConvexShape*>(a.shape);
  const auto* cb = static_cast<const btConvexShape*>(b.shape);
  btGjkEpaSolver2::sResults result;
  // Distance compares the cores; the skins around them count as shape.
  if (btGjkEpaSolver2::Distance(ca, a.world, cb, b.world, b.world.getOrigin() - a.world.getOrigin(), result))
    return result.distance < ca->getMargin() + cb->getMargin();
  return true;  // the cores meet (or they touch too closely for GJK to tell)
}

// Concave parts (static meshes): Bullet's own contact test, once for the pair.
struct ConcaveCallback : btCollisionWorld::ContactResultCallback {
  ConcaveCallback(const btCollisionObject& a, std::vector<std::pair<int, int>>& out) : a(a), out(out) {}
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0, const btCollisionObjectWrapper*,
                           int, int index1) override {
    if (cp.getDistance() < 0.0f) {
      const bool aFirst = w0->getCollisionObject() == &a;
      out.emplace_back(aFirst ? index0 : index1, aFirst ? index1 : index0);
    }
    return 0;
  }
  const btCollisionObject& a;
  std::vector<std::pair<int, int>>& out;
};

}  // namespace

void TriggerOverlaps::OverlappingParts(btCollisionWorld& world, const btCollisionObject& a, const btCollisionObject& b,
                                       std::vector<std::pair<int, int>>& out) {
  std::vector<Part>& partsA = _partsA;
  std::vector<Part>& partsB = _partsB;
  PartsOf(a, partsA);
  PartsOf(b, partsB);
  bool concave = false;
  for (const Part& pa : partsA)
    for (const Part& pb : partsB) {
      if (!TestAabbAgainstAabb2(pa.min, pa.max, pb.min, pb.max)) continue;
      if (!pa.shape->isConvex() || !pb.shape->isConvex()) {
        concave = true;
        continue;
      }
      if (ConvexOverlap(pa, pb)) out.emplace_back(pa.index, pb.index);
    }
  if (concave) {  // repeats of pairs found above do no harm: pairs are counted once
    ConcaveCallback callback(a, out);
    world.contactPairTest(const_cast<btCollisionObject*>(&a), const_cast<btCollisionObject*>(&b), callback);
  }
}

}  // namespace engine
