#pragma once
// Inside the physics world, shared by the files that make it up, one concept
// each: WorldBodies.cpp (which colliders form which body, bodies following
// their objects), WorldStep.cpp (the fixed step and its sub-steps),
// WorldEvents.cpp (contact and trigger callbacks), WorldQueries.cpp (ray casts),
// WorldDrawnPoses.cpp (the poses drawn between two steps).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/BulletWorld.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TriggerOverlaps.h"

namespace engine {

struct PhysicsWorld::Impl {
  explicit Impl(Engine& engine);
  ~Impl() { Unlink(); }

  Engine& engine;
  PhysicsSettings settings;  // before the Bullet world, which is made with them
  std::unique_ptr<BulletWorld> bullet;
  std::vector<std::unique_ptr<PhysicsBody>> bodies;  // in object order
  std::vector<Collider*> colliders;
  std::vector<Rigidbody*> rigidbodies;
  ContactTracker contacts;
  TriggerOverlaps triggerOverlaps;
  std::vector<std::pair<int, int>> triggerParts;  // kept between steps
  glm::vec3 gravity;
  double maxSubstep = 1.0 / double(kDefaultSubstepRate);
  uint64_t nextSequence = 1;
  uint64_t generation = 0;  // bumps when the scene goes, so running callbacks stop
  uint64_t sceneryVersion = 0;  // bumps when a body without a Rigidbody comes, goes or moves
  bool topologyDirty = false;

  // Bodies and transform sync (WorldBodies.cpp).
  void Unlink();  // drops every body and tells the components they are out of the world
  void Extract(PhysicsBody& b);
  void Insert(PhysicsBody& b, bool fresh);
  std::unique_ptr<PhysicsBody> Build(GameObject* owner, Rigidbody* rb, std::vector<Collider*> list, uint64_t sequence);
  void RebuildMembership();
  // Scratch kept between membership rebuilds, so an object switched off and
  // on again (a pin taken off the deck and stood again) costs no allocation.
  struct Member {
    uint64_t ownerId, sequence;
    GameObject* owner;
    Rigidbody* rb;
    size_t first, count;  // its colliders in `memberColliders`
  };
  std::vector<Member> members;
  std::vector<std::pair<const GameObject*, size_t>> memberOf;  // sorted by object
  std::vector<std::pair<size_t, Collider*>> memberParts;       // (member, collider)
  std::vector<Collider*> memberColliders;
  std::vector<std::unique_ptr<PhysicsBody>> oldBodies, retiredBodies;
  // A retired body whose Rigidbody lives on waits in its slot to come back.
  void Retire(std::unique_ptr<PhysicsBody> b);
  void Rebuild(std::unique_ptr<PhysicsBody>& b);
  void FollowTransforms();
  void Sync();
  size_t CountInWorld() const;

  // The step (WorldStep.cpp).
  void Step(float dt);
  void BeginMoves(float span);
  void Substep(float h, int index, int count);
  void WriteBack();

  // Contact and trigger events (WorldEvents.cpp).
  void CollectTriggers();
  void Dispatch();
  std::vector<ColliderPair> dispatchBegun, dispatchEntered, dispatchExited;

  // Drawn poses (WorldDrawnPoses.cpp).
  void RecordStepStart();
  void RecordStepEnd();
  void DrawnCorrections(float fraction, std::vector<DrawnCorrection>& out) const;

  // Queries (WorldQueries.cpp).
  // Fills `out` (cleared first), nearest first; `sceneryOnly` skips bodies with a Rigidbody.
  void Cast(const Ray& ray, float maxDistance, bool queryTriggers, bool all, std::vector<RaycastHit>& out,
            bool sceneryOnly = false);
  std::vector<RaycastHit> castHits;  // the single ray cast's list, kept between casts
};

}  // namespace engine
