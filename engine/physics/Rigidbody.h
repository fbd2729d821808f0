#pragma once
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Component.h"
#include "engine/physics/PhysicsTypes.h"

class btRigidBody;

namespace engine {

class PhysicsWorld;
struct ParkedBody;

// A simulated body. Its colliders are the ones on its object and on children
// without a body of their own. Masses are in kilograms, lengths in world units.
// Settings may be changed at any time, also while the object is inactive; an
// inactive object's body is out of the world and comes back at rest where the
// object then is.
class Rigidbody : public Component {
 public:
  Rigidbody() = default;
  ~Rigidbody() override;

  float mass() const { return _mass; }
  void SetMass(float mass);
  float drag() const { return _drag; }  // per second, slows linear motion exponentially
  void SetDrag(float drag);
  float angularDrag() const { return _angularDrag; }
  void SetAngularDrag(float drag);
  float maxAngularVelocity() const { return _maxAngularVelocity; }  // radians per second
  void SetMaxAngularVelocity(float limit);
  // Kinematic bodies move only where they are put. One let go starts at rest:
  // being carried gives it no momentum.
  bool isKinematic() const { return _isKinematic; }
  void SetIsKinematic(bool kinematic);
  bool useGravity() const { return _useGravity; }
  void SetUseGravity(bool use);
  bool detectCollisions() const { return _detectCollisions; }
  void SetDetectCollisions(bool detect);
  RigidbodyConstraints constraints() const { return _constraints; }
  void SetConstraints(RigidbodyConstraints constraints);

  glm::vec3 velocity() const;
  void SetVelocity(const glm::vec3& velocity);
  glm::vec3 angularVelocity() const;  // radians per second about world axes
  void SetAngularVelocity(const glm::vec3& velocity);
  void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);

  // The object's pose. Setting it teleports the body.
  glm::vec3 position() const;
  void SetPosition(const glm::vec3& position);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& rotation);
  // A kinematic body travels to the target during the next physics step, so
  // it pushes what it meets; other bodies are simply placed there.
  void MovePosition(const glm::vec3& position);
  void MoveRotation(const glm::quat& rotation);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  // In the object's local space; unless set, the volume centre of the colliders.
  glm::vec3 centerOfMass() const;
  void SetCenterOfMass(const glm::vec3& localPoint);
  void ResetCenterOfMass();
  glm::vec3 worldCenterOfMass() const;
  glm::vec3 inertiaTensor() const;  // principal moments about the object's axes

  // A body moving more than `motionThreshold` units in one sub-step is swept
  // as a sphere of `sweptSphereRadius`, so a fast ball cannot tunnel. Zero
  // switches it off.
  void SetContinuousCollision(float motionThreshold, float sweptSphereRadius);
  float ccdMotionThreshold() const { return _ccdMotionThreshold; }
  float ccdSweptSphereRadius() const { return _ccdSweptSphereRadius; }

  bool isInWorld() const { return _body != nullptr; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // What the physics world needs from a body's component, and nothing else.
  struct StepInputs {
    glm::vec3 acceleration{0.0f};
    glm::vec3 torque{0.0f};
    glm::vec3 angularAcceleration{0.0f};
  };
  PhysicsWorld* world() const { return _world; }
  void JoinWorld(PhysicsWorld* world) { _world = world; }
  // Out of the world: at rest, with nothing pending for a step.
  void LeaveWorld();
  // Ties the component to a Bullet body and applies every setting; a fresh
  // body also takes the motion kept while out of the world.
  void Bind(btRigidBody* body, bool fresh);
  // Keeps the bound body's motion before the body goes.
  void Unbind(const btRigidBody* body);
  bool BoundTo(const btRigidBody* body) const { return _body == body; }
  // A Sleep asked for while out of the world, handed over once.
  bool TakeSleepRequest();
  // Shape or membership changes for the world's next sync.
  bool needsRebuild() const { return _needsRebuild; }
  bool needsReinsert() const { return _needsReinsert; }
  void ClearRestructure() { _needsRebuild = _needsReinsert = false; }
  // Mass data worked out when the body is built; the override is SetCenterOfMass's.
  const std::optional<glm::vec3>& centerOfMassOverride() const { return _centerOfMass; }
  void SetBuiltMass(const glm::vec3& centerOfMass, const glm::vec3& unitInertia, const glm::vec3& scale);
  // This step's forces and kinematic targets; the world clears them after the step.
  const StepInputs& stepInputs() const { return _inputs; }
  void ClearStepInputs() { _inputs = {}; }
  std::optional<glm::vec3> TakeMovePosition() { return std::exchange(_movePosition, std::nullopt); }
  std::optional<glm::quat> TakeMoveRotation() { return std::exchange(_moveRotation, std::nullopt); }
  bool hasMoveTarget() const { return _movePosition || _moveRotation; }
  void ApplyToBody();  // every setting that needs no re-insertion
  // Where the world keeps this component's body while its object is
  // inactive, so coming back costs no building; it goes with the component.
  const std::shared_ptr<ParkedBody>& parkedBody();

 private:
  void Restructure(bool rebuildShape);
  glm::vec3 LinearFactor() const;
  glm::vec3 AngularFactor() const;

  PhysicsWorld* _world = nullptr;
  btRigidBody* _body = nullptr;
  bool _needsRebuild = false;
  bool _needsReinsert = false;

  float _mass = 1.0f;
  float _drag = 0.0f;
  float _angularDrag = 0.05f;
  float _maxAngularVelocity = 7.0f;
  bool _isKinematic = false;
  bool _useGravity = true;
  bool _detectCollisions = true;
  RigidbodyConstraints _constraints = RigidbodyConstraints::None;
  float _ccdMotionThreshold = 0.0f;
  float _ccdSweptSphereRadius = 0.0f;
  std::optional<glm::vec3> _centerOfMass;

  // Kept while out of the world, handed to the body when it is built.
  glm::vec3 _velocity{0.0f};
  glm::vec3 _angularVelocity{0.0f};
  bool _sleepRequested = false;
  // Filled when the body is built.
  glm::vec3 _unitInertia{1.0f};
  glm::vec3 _builtCom{0.0f};  // owner axes, world units
  glm::vec3 _builtScale{1.0f};

  std::shared_ptr<ParkedBody> _parked;

  // Inputs for the next physics step.
  StepInputs _inputs;
  std::optional<glm::vec3> _movePosition;
  std::optional<glm::quat> _moveRotation;
};

}  // namespace engine
