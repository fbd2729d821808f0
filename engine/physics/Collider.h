#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/physics/PhysicsTypes.h"

class btCollisionShape;

namespace engine {

class PhysicsWorld;

// Volume, centre and inertia (per unit mass, about the centre) of one
// collider, in the frame of the body it belongs to. Densities are uniform.
struct ShapeMass {
  float volume = 0.0f;
  glm::vec3 centroid{0.0f};
  glm::mat3 inertia{0.0f};
};

// A collider's Bullet shape and where it sits in its body's frame.
struct BuiltShape {
  std::shared_ptr<void> keepAlive;  // data a mesh shape points into
  std::unique_ptr<btCollisionShape> shape;
  glm::mat4 local{1.0f};
  bool baked = false;  // the placement is already inside the shape's points
};

// Base of every collider. A collider with no Rigidbody on its object or above
// it is static; colliders below one body (its own object and its children)
// form one compound shape. Property changes take effect at the next physics
// step or ray cast.
class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool trigger);
  float friction() const { return _friction; }
  void SetFriction(float friction);
  float bounciness() const { return _bounciness; }  // restitution, 0..1
  void SetBounciness(float bounciness);
  const glm::vec3& center() const { return _center; }  // offset in the object's local space
  void SetCenter(const glm::vec3& center);
  // Bullet keeps a thin skin around polyhedral shapes (inside a box, outside
  // a hull's points), in world units; it must stay small against the shape,
  // or a slim body's belly grows and things resting on it jump.
  float margin() const { return _margin; }
  void SetMargin(float margin);

  // The enabled Rigidbody on this object or the nearest above it, if any.
  Rigidbody* attachedRigidbody() const;

  // Used by the physics world. `toBody` maps the object's local space to the
  // body's frame.
  virtual ShapeMass MassIn(const glm::mat4& toBody) const = 0;
  virtual BuiltShape BuildShape(const glm::mat4& toBody, bool movingBody) const = 0;
  uint64_t sequence() const { return _sequence; }
  // Membership, for the physics world: the first join numbers the collider
  // for good; a change flags its body for building again.
  PhysicsWorld* world() const { return _world; }
  void JoinWorld(PhysicsWorld* world, uint64_t& nextSequence) {
    if (_sequence == 0) _sequence = nextSequence++;
    _world = world;
  }
  void LeaveWorld() { _world = nullptr; }
  bool changed() const { return _changed; }
  void SetChanged(bool changed) { _changed = changed; }
  // Counts changes, also those made while out of the world: a body kept
  // aside comes back only if none of its colliders changed meanwhile.
  uint64_t revision() const { return _revision; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  Collider() = default;
  void Changed();

 private:
  PhysicsWorld* _world = nullptr;
  uint64_t _sequence = 0;  // stable identity for ordering pairs
  bool _changed = false;   // the body it is in needs building again
  uint64_t _revision = 0;
  bool _isTrigger = false;
  float _friction = 0.6f;
  float _bounciness = 0.0f;
  float _margin = 0.04f;
  glm::vec3 _center{0.0f};
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f) : _radius(radius) {}
  float radius() const { return _radius; }
  void SetRadius(float radius);
  ShapeMass MassIn(const glm::mat4& toBody) const override;
  BuiltShape BuildShape(const glm::mat4& toBody, bool movingBody) const override;

 private:
  float _radius;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(const glm::vec3& size = glm::vec3(1.0f)) : _size(size) {}
  const glm::vec3& size() const { return _size; }
  void SetSize(const glm::vec3& size);
  ShapeMass MassIn(const glm::mat4& toBody) const override;
  BuiltShape BuildShape(const glm::mat4& toBody, bool movingBody) const override;

 private:
  glm::vec3 _size;
};

// `height` is the whole length, caps included, along `axis`.
class CapsuleCollider : public Collider {
 public:
  explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, Axis axis = Axis::Y)
      : _radius(radius), _height(height), _axis(axis) {}
  float radius() const { return _radius; }
  float height() const { return _height; }
  Axis axis() const { return _axis; }
  void SetRadius(float radius);
  void SetHeight(float height);
  void SetAxis(Axis axis);
  ShapeMass MassIn(const glm::mat4& toBody) const override;
  BuiltShape BuildShape(const glm::mat4& toBody, bool movingBody) const override;

 private:
  float _radius;
  float _height;
  Axis _axis;
};

// The convex hull of a cloud of points in the object's local space.
class ConvexHullCollider : public Collider {
 public:
  explicit ConvexHullCollider(std::vector<glm::vec3> points = {}) : _points(std::move(points)) {}
  const std::vector<glm::vec3>& points() const { return _points; }
  void SetPoints(std::vector<glm::vec3> points);
  ShapeMass MassIn(const glm::mat4& toBody) const override;
  BuiltShape BuildShape(const glm::mat4& toBody, bool movingBody) const override;

 private:
  std::vector<glm::vec3> _points;
};

// A triangle mesh for static scenery. Under a Rigidbody it collides as the
// convex hull of its vertices, since moving concave meshes are not supported.
class MeshCollider : public Collider {
 public:
  MeshCollider() = default;
  MeshCollider(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices)
      : _vertices(std::move(vertices)), _indices(std::move(indices)) {}
  const std::vector<glm::vec3>& vertices() const { return _vertices; }
  const std::vector<uint32_t>& indices() const { return _indices; }
  void SetMesh(std::vector<glm::vec3> vertices, std::vector<uint32_t> indices);
  ShapeMass MassIn(const glm::mat4& toBody) const override;
  BuiltShape BuildShape(const glm::mat4& toBody, bool movingBody) const override;

 private:
  std::vector<glm::vec3> _vertices;
  std::vector<uint32_t> _indices;
};

}  // namespace engine
