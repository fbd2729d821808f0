/*
 * Turns collider settings into Bullet shapes and mass properties, both in the frame that `toBody`
 * maps to. Setters store the value, held to its range where it has one, and report through
 * Changed(); no shape is built at that moment. Spheres, boxes and capsules take their size from
 * the scale inside `toBody` and return a separate placement, while hulls and meshes move every
 * point through the matrix and mark the result as baked. MassIn and BuildShape scale sizes by the
 * same rules, so a primitive's mass matches the shape that collides.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/Engine.h"
#include "engine/physics/ConvexHull.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// An affine placement split into rotation, per-axis scale and translation.
struct Placement {
  glm::mat3 rotation{1.0f};
  glm::vec3 scale{1.0f};
  glm::vec3 translation{0.0f};
};

// The length of each column is that axis's scale, and the column divided by it is the axis's
// direction: (0, 2, 0) in column 1 gives scale 2 and direction (0, 1, 0). A column of almost no
// length takes the identity axis instead of dividing by zero.
Placement Decompose(const glm::mat4& m) {
  Placement p;
  for (int i = 0; i < 3; ++i) {
    const glm::vec3 column(m[i]);
    const float length = glm::length(column);
    p.scale[i] = length;
    p.rotation[i] = length > 1e-8f ? column / length : glm::vec3(i == 0, i == 1, i == 2);
  }
  p.translation = glm::vec3(m[3]);
  return p;
}

// Carries an inertia that is diagonal along the shape's own axes into the body's frame, as R * D *
// transpose(R).
glm::mat3 Rotated(const glm::mat3& rotation, const glm::vec3& diagonal) {
  return rotation * glm::mat3(glm::vec3(diagonal.x, 0, 0), glm::vec3(0, diagonal.y, 0), glm::vec3(0, 0, diagonal.z)) *
         glm::transpose(rotation);
}

// Places a primitive shape centred on the collider's centre.
glm::mat4 PrimitiveLocal(const glm::mat4& toBody, const glm::vec3& center) {
  // Scale is left out of the returned matrix because the shape's dimensions already hold it. The
  // centre still goes through the full matrix: (1, 0, 0) under a scale of 2 lands 2 units out.
  const Placement p = Decompose(toBody);
  glm::mat4 local(p.rotation);
  local[3] = glm::vec4(glm::vec3(toBody * glm::vec4(center, 1.0f)), 1.0f);
  return local;
}

std::vector<glm::vec3> Baked(const std::vector<glm::vec3>& points, const glm::mat4& toBody, const glm::vec3& center) {
  std::vector<glm::vec3> out;
  out.reserve(points.size());
  // The centre is added before the transform, so it is scaled and turned along with the points.
  for (const auto& p : points) out.emplace_back(toBody * glm::vec4(p + center, 1.0f));
  return out;
}

BuiltShape HullShape(const std::vector<glm::vec3>& bakedPoints, float margin) {
  BuiltShape out;
  out.baked = true;
  const std::vector<glm::vec3> corners = HullCorners(bakedPoints);
  // An empty shape still fills the collider's place, so child indices in a compound keep matching
  // the body's collider list.
  if (corners.empty()) {
    out.shape = std::make_unique<btEmptyShape>();
    return out;
  }
  auto hull = std::make_unique<btConvexHullShape>();
  // Passing false puts off the bounding box, which is then worked out once for all corners instead
  // of after each one.
  for (const auto& c : corners) hull->addPoint(btVector3(c.x, c.y, c.z), false);
  hull->recalcLocalAabb();
  hull->setMargin(margin);
  out.shape = std::move(hull);
  return out;
}

}  // namespace

Collider::~Collider() {
  // A null `_world` means the collider is in no world; here and in the handlers below there is
  // then nothing to leave.
  if (_world) _world->RemoveCollider(this);
}

void Collider::OnEnable() { engine().System<PhysicsWorld>().AddCollider(this); }
void Collider::OnDisable() {
  if (_world) _world->RemoveCollider(this);
}
void Collider::OnDestroy() {
  if (_world) _world->RemoveCollider(this);
}

void Collider::Changed() {
  ++_revision;
  if (_world) _world->ColliderChanged(this);
}

void Collider::SetIsTrigger(bool trigger) {
  // Setting the same flag again does not count as a change. The setters below have no such test:
  // each call raises the revision.
  if (_isTrigger == trigger) return;
  _isTrigger = trigger;
  Changed();
}
void Collider::SetFriction(float friction) {
  _friction = std::max(0.0f, friction);
  Changed();
}
void Collider::SetBounciness(float bounciness) {
  _bounciness = std::clamp(bounciness, 0.0f, 1.0f);
  Changed();
}
void Collider::SetCenter(const glm::vec3& center) {
  _center = center;
  Changed();
}
void Collider::SetMargin(float margin) {
  _margin = std::max(0.0f, margin);
  Changed();
}

Rigidbody* Collider::attachedRigidbody() const {
  // A disabled Rigidbody does not end the search; the walk goes on to the parents.
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    if (auto* body = o->FindComponent<Rigidbody>([](const Rigidbody& b) { return b.isActiveAndEnabled(); }))
      return body;
  return nullptr;
}

// Sphere.

void SphereCollider::SetRadius(float radius) {
  _radius = std::max(0.0f, radius);
  Changed();
}

ShapeMass SphereCollider::MassIn(const glm::mat4& toBody) const {
  const Placement p = Decompose(toBody);
  // A Bullet sphere has one radius, so the largest axis scale wins: radius 0.5 under scale (1, 2,
  // 1) becomes 1.
  const float r = _radius * std::max({p.scale.x, p.scale.y, p.scale.z});
  ShapeMass m;
  m.volume = 4.0f / 3.0f * kPi * r * r * r;
  m.centroid = glm::vec3(toBody * glm::vec4(center(), 1.0f));
  // Two fifths of r squared about every axis, so no rotation is needed.
  m.inertia = glm::mat3(0.4f * r * r);
  return m;
}

BuiltShape SphereCollider::BuildShape(const glm::mat4& toBody, bool) const {
  const Placement p = Decompose(toBody);
  BuiltShape out;
  out.shape = std::make_unique<btSphereShape>(_radius * std::max({p.scale.x, p.scale.y, p.scale.z}));
  // Only the translation is kept, as turning a sphere changes nothing. One centred on the body's
  // origin then has an identity placement and needs no compound around it.
  out.local = glm::translate(glm::mat4(1.0f), glm::vec3(toBody * glm::vec4(center(), 1.0f)));
  return out;
}

// Box.

void BoxCollider::SetSize(const glm::vec3& size) {
  _size = glm::max(size, glm::vec3(0.0f));
  Changed();
}

ShapeMass BoxCollider::MassIn(const glm::mat4& toBody) const {
  const Placement p = Decompose(toBody);
  const glm::vec3 h = 0.5f * _size * p.scale;
  ShapeMass m;
  m.volume = 8.0f * h.x * h.y * h.z;
  m.centroid = glm::vec3(toBody * glm::vec4(center(), 1.0f));
  // With half extents, the inertia about x per unit mass is (y² + z²) / 3; a cube with sides of 2
  // has 2/3 about each axis.
  m.inertia = Rotated(p.rotation, glm::vec3(h.y * h.y + h.z * h.z, h.x * h.x + h.z * h.z, h.x * h.x + h.y * h.y) / 3.0f);
  return m;
}

BuiltShape BoxCollider::BuildShape(const glm::mat4& toBody, bool) const {
  const Placement p = Decompose(toBody);
  const glm::vec3 h = 0.5f * _size * p.scale;
  auto box = std::make_unique<btBoxShape>(btVector3(h.x, h.y, h.z));
  // Bullet keeps a box's margin inside its extents; it must fit.
  box->setMargin(std::min(margin(), 0.5f * std::min({h.x, h.y, h.z})));
  BuiltShape out;
  out.shape = std::move(box);
  out.local = PrimitiveLocal(toBody, center());
  return out;
}

// Capsule.

void CapsuleCollider::SetRadius(float radius) {
  _radius = std::max(0.0f, radius);
  Changed();
}
void CapsuleCollider::SetHeight(float height) {
  _height = std::max(0.0f, height);
  Changed();
}
void CapsuleCollider::SetAxis(Axis axis) {
  _axis = axis;
  Changed();
}

namespace {
struct CapsuleSize {
  float radius;
  float cylinder;  // length of the straight part
  int axis;
};
// The radius follows the larger scale across the axis, and the caps are taken off the scaled
// height. Radius 0.5 and height 2 along Y under scale (1, 2, 3) give a radius of 1.5 and a
// straight part of 4 - 3 = 1. A height below two radii leaves no straight part, which makes a
// sphere.
CapsuleSize SizeOf(float radius, float height, Axis axis, const glm::vec3& scale) {
  const int a = int(axis);
  const float across = std::max(scale[(a + 1) % 3], scale[(a + 2) % 3]);
  const float r = radius * across;
  return {r, std::max(0.0f, height * scale[a] - 2.0f * r), a};
}
}  // namespace

ShapeMass CapsuleCollider::MassIn(const glm::mat4& toBody) const {
  const Placement p = Decompose(toBody);
  const CapsuleSize s = SizeOf(_radius, _height, _axis, p.scale);
  const float r = s.radius, h = s.cylinder;
  const float vCylinder = kPi * r * r * h, vCaps = 4.0f / 3.0f * kPi * r * r * r;
  ShapeMass m;
  m.volume = vCylinder + vCaps;
  m.centroid = glm::vec3(toBody * glm::vec4(center(), 1.0f));
  // Leaves the inertia at zero for a capsule of no size, before the division by volume below.
  if (m.volume <= 0.0f) return m;
  // Volumes stand in for masses until the division at the end. About the long axis the two caps
  // together count as one whole sphere.
  const float along = vCylinder * r * r / 2.0f + vCaps * 0.4f * r * r;
  // The h terms in the caps' part account for the half spheres sitting at the ends of the
  // cylinder. With h = 0 they vanish and the result is the sphere's 0.4 * r * r.
  const float across = vCylinder * (r * r / 4.0f + h * h / 12.0f) + vCaps * (0.4f * r * r + h * h / 4.0f + 3.0f * h * r / 8.0f);
  glm::vec3 diagonal(across);
  diagonal[s.axis] = along;
  m.inertia = Rotated(p.rotation, diagonal / m.volume);
  return m;
}

BuiltShape CapsuleCollider::BuildShape(const glm::mat4& toBody, bool) const {
  const Placement p = Decompose(toBody);
  const CapsuleSize s = SizeOf(_radius, _height, _axis, p.scale);
  BuiltShape out;
  // Bullet's capsules take the straight length, not the whole one, and have a class for each axis,
  // so the placement needs no extra turn.
  switch (_axis) {
    case Axis::X: out.shape = std::make_unique<btCapsuleShapeX>(s.radius, s.cylinder); break;
    case Axis::Y: out.shape = std::make_unique<btCapsuleShape>(s.radius, s.cylinder); break;
    case Axis::Z: out.shape = std::make_unique<btCapsuleShapeZ>(s.radius, s.cylinder); break;
  }
  out.local = PrimitiveLocal(toBody, center());
  return out;
}

// Convex hull.

void ConvexHullCollider::SetPoints(std::vector<glm::vec3> points) {
  _points = std::move(points);
  Changed();
}

ShapeMass ConvexHullCollider::MassIn(const glm::mat4& toBody) const { return HullMass(Baked(_points, toBody, center())); }

BuiltShape ConvexHullCollider::BuildShape(const glm::mat4& toBody, bool) const {
  return HullShape(Baked(_points, toBody, center()), margin());
}

// Triangle mesh.

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices) {
  _vertices = std::move(vertices);
  _indices = std::move(indices);
  Changed();
}

// The mass is that of the vertices' convex hull, whatever the triangles are; this matches the
// shape used on a moving body.
ShapeMass MeshCollider::MassIn(const glm::mat4& toBody) const { return HullMass(Baked(_vertices, toBody, center())); }

namespace {
// `array` holds raw pointers into the two vectors, so they must not be resized or moved once it is
// filled.
struct MeshData {
  std::vector<glm::vec3> vertices;
  std::vector<int> indices;
  btTriangleIndexVertexArray array;
};
}  // namespace

BuiltShape MeshCollider::BuildShape(const glm::mat4& toBody, bool movingBody) const {
  if (movingBody) return HullShape(Baked(_vertices, toBody, center()), margin());

  auto data = std::make_shared<MeshData>();
  // All vertices are kept, even those no triangle uses, so the original indices stay right.
  data->vertices = Baked(_vertices, toBody, center());
  size_t dropped = 0;
  // Leftover indices that make no full triangle are passed over: 7 indices give two triangles, and
  // the last one is only reported in the warning.
  for (size_t i = 0; i + 2 < _indices.size(); i += 3) {
    const uint32_t a = _indices[i], b = _indices[i + 1], c = _indices[i + 2];
    if (a >= _vertices.size() || b >= _vertices.size() || c >= _vertices.size()) {
      ++dropped;
      continue;
    }
    data->indices.insert(data->indices.end(), {int(a), int(b), int(c)});
  }
  if (dropped > 0 || _indices.size() % 3 != 0)
    engine().log.Warning("MeshCollider on " + gameObject().name() + ": skipped triangles with indices out of range");

  BuiltShape out;
  out.baked = true;
  // Returning here also keeps `vertices[0]` below from being read when there are no vertices.
  if (data->indices.empty()) {
    out.shape = std::make_unique<btEmptyShape>();
    return out;
  }
  btIndexedMesh part;
  part.m_numTriangles = int(data->indices.size() / 3);
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(data->indices.data());
  // Strides are in bytes, from one triangle or vertex to the next.
  part.m_triangleIndexStride = 3 * int(sizeof(int));
  part.m_numVertices = int(data->vertices.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(&data->vertices[0].x);
  part.m_vertexStride = int(sizeof(glm::vec3));
  part.m_indexType = PHY_INTEGER;
  part.m_vertexType = PHY_FLOAT;
  data->array.addIndexedMesh(part, PHY_INTEGER);
  // The constructor builds the search tree from the triangles, so they must be in the array by
  // now. The flags ask for compressed bounds and for the tree itself.
  auto mesh = std::make_unique<btBvhTriangleMeshShape>(&data->array, true, true);
  mesh->setMargin(margin());
  out.shape = std::move(mesh);
  // The shape reads this data for as long as it lives. `keepAlive` is declared before `shape` in
  // BuiltShape, so it is destroyed after it.
  out.keepAlive = std::move(data);
  return out;
}

}  // namespace engine
