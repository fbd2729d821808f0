#pragma once
// One simulated thing: a Rigidbody with all its colliders as one compound,
// or a single static collider. Internal to the physics world.
#include <memory>
#include <vector>

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Collider.h"

namespace engine {

class GameObject;
class Log;
class Rigidbody;
struct ParkedBody;

struct PhysicsBody {
  // Ordering key: owner object first; a static collider adds its own number.
  uint64_t ownerId = 0;
  uint64_t staticSequence = 0;

  GameObject* owner = nullptr;
  Rigidbody* rigidbody = nullptr;    // null for a static collider
  std::vector<Collider*> colliders;  // compound child order
  std::vector<BuiltShape> shapes;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btRigidBody> body;

  glm::vec3 com{0.0f};  // the body frame's origin in the owner's axes, world units
  glm::vec3 scale{1.0f};
  std::vector<uint64_t> versions;  // owner, then every collider's object

  // What the body was built from, to tell whether a kept body still fits.
  std::vector<uint64_t> memberSequences, memberRevisions;
  glm::vec3 unitInertia{1.0f};
  float friction = 0.0f, restitution = 0.0f;
  std::weak_ptr<ParkedBody> parking;  // the Rigidbody's slot, while it lives

  // How the body was put into the world; a change means taking it out and back.
  bool inWorld = false;
  bool stale = false;  // a member has left; rebuilt at the next sync
  bool dynamic = false;
  bool collides = true;
  bool trigger = false;

  // The owner's pose before and after the last step, and its transform
  // version after it: drawing goes between the two until code moves it.
  struct StepPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  };
  StepPose drawnFrom, drawnTo;
  uint64_t drawnVersion = 0;
  bool drawnKnown = false;

  // Scratch for one physics step.
  glm::vec3 preVelocity{0.0f};
  btTransform preTransform;
  bool moving = false;  // a kinematic move is under way
  btTransform moveFrom, moveTo;

  bool isKinematic() const { return rigidbody && !dynamic; }
  Collider* ColliderAt(int childIndex) const;
  btTransform BodyTransform() const;  // from the owner's current transform
  void PlaceAtOwner();                // teleports the body to the owner
  // The owner's world pose for the body's current transform.
  void OwnerPose(glm::vec3& position, glm::quat& rotation) const;
  void RecordVersions();
  bool SameMembers(const Rigidbody* rb, const Collider* const* list, size_t count) const;
  // Whether this body, kept aside while its object was inactive, is what
  // building `rb` with these colliders would give again.
  bool FitsAgain(const Rigidbody& rb, Collider* const* list, size_t count) const;
  // Makes the kept body fresh again at the owner's pose, as if just built.
  void Revive(Rigidbody* rb, Collider* const* list, size_t count);
};

// A body waiting, out of the world, for its inactive object to come back.
struct ParkedBody {
  std::unique_ptr<PhysicsBody> body;
};

// Builds the Bullet body, shapes and mass data. `log` hears about colliders
// that cannot take part.
std::unique_ptr<PhysicsBody> BuildBody(GameObject* owner, Rigidbody* rigidbody, std::vector<Collider*> colliders, Log& log);

}  // namespace engine
