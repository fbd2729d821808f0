#pragma once
#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/EngineSystem.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

class Engine;
class GameObject;

struct DrawnCorrection {
  const GameObject* object;
  glm::mat4 worldToDrawn;
};

// The rigid-body simulation. The engine steps it every fixed step; inside,
// Bullet advances in equal sub-steps no longer than 1 / substepRate (a 0.02 s
// step at 240 Hz makes five of 4 ms), whatever the frame rate.
// After each step the bodies' poses go back to their objects and the
// collision and trigger callbacks run. Bodies enter the world in object
// order, so a scene built the same way with the same inputs moves the same
// way every time.
class PhysicsWorld : public EngineSystem {
 public:
  static constexpr float kDefaultSubstepRate = 240.0f;

  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The scale and figures in metres; setting them sets gravity from them.
  const PhysicsSettings& settings() const;
  void SetSettings(const PhysicsSettings& settings);
  glm::vec3 gravity() const;
  void SetGravity(const glm::vec3& gravity);
  float substepRate() const;  // the least number of sub-steps per second
  void SetSubstepRate(float hertz);

  // The nearest collider along the ray within `maxDistance`.
  bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
               bool queryTriggers = true);
  // Every collider along the ray, nearest first, one hit each.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                     bool queryTriggers = true);
  // The same into `hits` (cleared first): a caller asking every frame keeps
  // one list and allocates nothing.
  void RaycastAll(const Ray& ray, std::vector<RaycastHit>& hits, float maxDistance, bool queryTriggers);
  // The nearest collider with no Rigidbody (the scenery) along the ray: bodies
  // that move are looked through without being tested.
  bool RaycastScenery(const Ray& ray, RaycastHit& hit, float maxDistance, bool queryTriggers);
  // Changes whenever a collider with no Rigidbody comes, goes, changes or is
  // moved: while it holds, what RaycastScenery found still stands.
  uint64_t sceneryVersion();

  // Where moving bodies are drawn. Physics steps at its own rate, frames at
  // theirs: each body's object (and its children) is drawn `fraction` of the
  // way from its pose before the last step to its pose after, so steady motion
  // looks steady. An object moved by code since is drawn where it is. Each
  // entry maps the object's true world transform onto the drawn one; bodies
  // drawn where they are have none. Game logic keeps reading the true poses.
  std::vector<DrawnCorrection> DrawnCorrections(float fraction) const;
  void DrawnCorrections(float fraction, std::vector<DrawnCorrection>& out) const;  // cleared first

  // Bodies in the simulation, static colliders included.
  size_t bodyCount();

  void FixedStep(float dt) override;
  void SceneUnloading() override;

  // Called by colliders and bodies.
  void AddCollider(Collider* collider);
  void RemoveCollider(Collider* collider);
  void ColliderChanged(Collider* collider);
  void AddRigidbody(Rigidbody* body);
  void RemoveRigidbody(Rigidbody* body);
  void RigidbodyChanged(Rigidbody* body);

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
