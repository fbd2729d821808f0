/*
 * Holds a body's settings and motion and passes them to a Bullet body whenever one is bound.
 * Setters store the value first, then push it through ApplyToBody, so a setting made while no body
 * exists takes effect at the next Bind. Velocities are read from the bound body, or from the
 * stored copies without one; Unbind and a fresh Bind carry them from one body to the next.
 * Continuous forces and kinematic targets pile up here for the physics step, while impulses change
 * velocity at once. Changes that need the body rebuilt or reinserted only raise a flag and notify
 * the world.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/Engine.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using bullet::ToBt;
using bullet::ToGlm;

namespace {
// Bullet scales velocity by (1 - damping) to the power of the time step;
// this makes a drag of d slow a body by e^(-d·t), as drag per second should.
float DampingFor(float drag) { return 1.0f - std::exp(-std::max(0.0f, drag)); }
}  // namespace

Rigidbody::~Rigidbody() {
  if (_world) _world->RemoveRigidbody(this);
}

void Rigidbody::OnEnable() { engine().System<PhysicsWorld>().AddRigidbody(this); }
void Rigidbody::OnDisable() {
  if (_world) _world->RemoveRigidbody(this);
}
void Rigidbody::OnDestroy() {
  if (_world) _world->RemoveRigidbody(this);
}

// Also wipes the velocities Unbind has just kept, so motion survives a change of Bullet body but
// not a departure from the world. With _world null, later disable, destroy and destructor calls do
// nothing.
void Rigidbody::LeaveWorld() {
  _world = nullptr;
  _body = nullptr;
  _velocity = _angularVelocity = glm::vec3(0.0f);
  ClearStepInputs();
  _movePosition.reset();
  _moveRotation.reset();
}

void Rigidbody::Bind(btRigidBody* body, bool fresh) {
  _body = body;
  ApplyToBody();
  // A body that is not fresh keeps its own velocities; writing the stored copies over them could
  // bring back old motion.
  if (!fresh || !body) return;
  body->setLinearVelocity(ToBt(_velocity));
  body->setAngularVelocity(ToBt(_angularVelocity));
}

void Rigidbody::Unbind(const btRigidBody* body) {
  // Only the bound body may hand back its motion, so a late call for a replaced body cannot
  // overwrite the state or cut the current binding.
  if (!body || _body != body) return;
  _velocity = ToGlm(body->getLinearVelocity());
  _angularVelocity = ToGlm(body->getAngularVelocity());
  _body = nullptr;
}

const std::shared_ptr<ParkedBody>& Rigidbody::parkedBody() {
  if (!_parked) _parked = std::make_shared<ParkedBody>();
  return _parked;
}

bool Rigidbody::TakeSleepRequest() { return std::exchange(_sleepRequested, false); }

void Rigidbody::SetBuiltMass(const glm::vec3& centerOfMass, const glm::vec3& unitInertia, const glm::vec3& scale) {
  _builtCom = centerOfMass;
  _unitInertia = unitInertia;
  _builtScale = scale;
}

glm::vec3 Rigidbody::LinearFactor() const {
  return {HasAny(_constraints, RigidbodyConstraints::FreezePositionX) ? 0.0f : 1.0f,
          HasAny(_constraints, RigidbodyConstraints::FreezePositionY) ? 0.0f : 1.0f,
          HasAny(_constraints, RigidbodyConstraints::FreezePositionZ) ? 0.0f : 1.0f};
}

glm::vec3 Rigidbody::AngularFactor() const {
  return {HasAny(_constraints, RigidbodyConstraints::FreezeRotationX) ? 0.0f : 1.0f,
          HasAny(_constraints, RigidbodyConstraints::FreezeRotationY) ? 0.0f : 1.0f,
          HasAny(_constraints, RigidbodyConstraints::FreezeRotationZ) ? 0.0f : 1.0f};
}

// Safe to repeat: it rewrites everything from the stored fields, and does nothing without a body.
void Rigidbody::ApplyToBody() {
  if (!_body) return;
  btRigidBody& b = *_body;
  if (_isKinematic) {
    b.setCollisionFlags(b.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // Zero mass gives Bullet an infinitely heavy body, which contacts cannot push. Deactivation is
    // disabled so that it never falls asleep while being carried.
    b.setMassProps(0.0f, btVector3(0, 0, 0));
    b.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    b.setCollisionFlags(b.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    // Inertia is kept per unit of mass, so a new mass needs no rebuild: unit inertia 0.4 at mass 2
    // gives 0.8.
    b.setMassProps(_mass, ToBt(_unitInertia * _mass));
    // Bullet's setActivationState refuses to leave DISABLE_DEACTIVATION, so the state has to be
    // forced. The test leaves a sleeping dynamic body asleep when some other setting changes.
    if (b.getActivationState() == DISABLE_DEACTIVATION) b.forceActivationState(ACTIVE_TAG);
  }
  b.setLinearFactor(ToBt(LinearFactor()));
  b.setAngularFactor(ToBt(AngularFactor()));
  // Refreshes the world-space inverse inertia from the new mass data; AddTorque reads it for
  // impulses, possibly before the next step.
  b.updateInertiaTensor();
  b.setDamping(DampingFor(_drag), DampingFor(_angularDrag));
  // Without this flag Bullet would put the world's gravity on the body when it is added, undoing
  // useGravity being off.
  b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  const glm::vec3 g = _useGravity && !_isKinematic && _world ? _world->gravity() : glm::vec3(0.0f);
  b.setGravity(ToBt(g));
  b.setCcdMotionThreshold(_ccdMotionThreshold);
  b.setCcdSweptSphereRadius(_ccdSweptSphereRadius);
}

void Rigidbody::Restructure(bool rebuildShape) {
  (rebuildShape ? _needsRebuild : _needsReinsert) = true;
  if (_world) _world->RigidbodyChanged(this);
}

void Rigidbody::SetMass(float mass) {
  // Zero or negative mass becomes 1e-6, which keeps the divisions by _mass in AddForce and
  // AddTorque finite.
  _mass = std::max(mass, 1e-6f);
  ApplyToBody();
}

void Rigidbody::SetDrag(float drag) {
  _drag = std::max(0.0f, drag);
  ApplyToBody();
}

void Rigidbody::SetAngularDrag(float drag) {
  _angularDrag = std::max(0.0f, drag);
  ApplyToBody();
}

void Rigidbody::SetMaxAngularVelocity(float limit) {
  _maxAngularVelocity = std::max(0.0f, limit);
  // Passing the current spin back through its setter makes a lowered limit hold at once.
  SetAngularVelocity(angularVelocity());
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (_isKinematic == kinematic) return;
  _isKinematic = kinematic;
  // Motion while carried is not momentum: a released body starts at rest.
  if (!kinematic) {
    _velocity = _angularVelocity = glm::vec3(0.0f);
    if (_body) {
      _body->setLinearVelocity(btVector3(0, 0, 0));
      _body->setAngularVelocity(btVector3(0, 0, 0));
    }
  }
  // Targets belong to the mode they were given in, so a switch drops them.
  _movePosition.reset();
  _moveRotation.reset();
  ApplyToBody();
  Restructure(false);
}

void Rigidbody::SetUseGravity(bool use) {
  _useGravity = use;
  ApplyToBody();
  // A sleeping body would otherwise hang where it is despite gravity being back on.
  if (use) WakeUp();
}

void Rigidbody::SetDetectCollisions(bool detect) {
  if (_detectCollisions == detect) return;
  _detectCollisions = detect;
  Restructure(false);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  // Bits outside the six freeze flags are dropped.
  _constraints = constraints & RigidbodyConstraints::FreezeAll;
  ApplyToBody();
  // Both velocities go back through their setters, so motion along a newly frozen axis stops now.
  // A body still moving is also woken by this.
  SetVelocity(velocity());
  SetAngularVelocity(angularVelocity());
}

glm::vec3 Rigidbody::velocity() const { return _body ? ToGlm(_body->getLinearVelocity()) : _velocity; }

void Rigidbody::SetVelocity(const glm::vec3& v) {
  _velocity = v * LinearFactor();
  if (_velocity != glm::vec3(0.0f)) _sleepRequested = false;
  if (!_body) return;
  _body->setLinearVelocity(ToBt(_velocity));
  if (_velocity != glm::vec3(0.0f)) _body->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const { return _body ? ToGlm(_body->getAngularVelocity()) : _angularVelocity; }

void Rigidbody::SetAngularVelocity(const glm::vec3& w) {
  glm::vec3 limited = w * AngularFactor();
  const float speed = glm::length(limited);
  // Scales the whole vector, keeping the spin axis: 14 rad/s under a limit of 7 is halved. Speed
  // exceeds a limit of at least zero here, so the division is sound.
  if (speed > _maxAngularVelocity) limited *= _maxAngularVelocity / speed;
  _angularVelocity = limited;
  if (!_body) return;
  _body->setAngularVelocity(ToBt(limited));
  if (limited != glm::vec3(0.0f)) _body->activate(true);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
  if (_isKinematic) return;
  switch (mode) {
    // Continuous modes add up until the step inputs are cleared. A force of 10 on mass 2 adds 5 to
    // the acceleration; the same figure as an impulse adds 5 to the velocity immediately.
    case ForceMode::Force: _inputs.acceleration += force / _mass; break;
    case ForceMode::Acceleration: _inputs.acceleration += force; break;
    case ForceMode::Impulse: SetVelocity(velocity() + force / _mass); break;
    case ForceMode::VelocityChange: SetVelocity(velocity() + force); break;
  }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode) {
  if (_isKinematic) return;
  switch (mode) {
    // Torque is stored undivided, unlike force, because its effect depends on inertia that varies
    // with the body's orientation.
    case ForceMode::Force: _inputs.torque += torque; break;
    case ForceMode::Acceleration: _inputs.angularAcceleration += torque; break;
    case ForceMode::Impulse: {
      glm::vec3 change;
      if (_body) {
        change = ToGlm(_body->getInvInertiaTensorWorld() * ToBt(torque));
      } else {
        const glm::mat3 r = glm::mat3_cast(rotation());
        // Without a body, the torque is turned into the object's axes, divided by the principal
        // moments and turned back. With unit inertia 0.4 and mass 2, a torque of 1.6 gives 1.6 /
        // 0.8 = 2 rad/s.
        change = r * ((glm::transpose(r) * torque) / (_unitInertia * _mass));
      }
      SetAngularVelocity(angularVelocity() + change);
      break;
    }
    case ForceMode::VelocityChange: SetAngularVelocity(angularVelocity() + torque); break;
  }
}

glm::vec3 Rigidbody::position() const { return gameObject().position(); }

void Rigidbody::SetPosition(const glm::vec3& position) {
  // A pending kinematic target would otherwise carry the body away from this position in the next
  // step.
  _movePosition.reset();
  gameObject().SetPosition(position);
}

glm::quat Rigidbody::rotation() const { return gameObject().rotation(); }

void Rigidbody::SetRotation(const glm::quat& rotation) {
  _moveRotation.reset();
  gameObject().SetRotation(rotation);
}

void Rigidbody::MovePosition(const glm::vec3& position) {
  if (_isKinematic) _movePosition = position;
  else SetPosition(position);
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
  if (_isKinematic) _moveRotation = glm::normalize(rotation);
  else SetRotation(rotation);
}

void Rigidbody::Sleep() {
  if (_isKinematic) return;
  // Velocities are cleared before sleeping, so a later wake does not resume the old motion.
  _velocity = _angularVelocity = glm::vec3(0.0f);
  if (!_body) {
    _sleepRequested = true;  // honoured when the body is built
    return;
  }
  _body->setLinearVelocity(btVector3(0, 0, 0));
  _body->setAngularVelocity(btVector3(0, 0, 0));
  _body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  _sleepRequested = false;
  if (_body) _body->activate(true);
}

bool Rigidbody::IsSleeping() const {
  return _body ? _body->getActivationState() == ISLAND_SLEEPING : _sleepRequested;
}

glm::vec3 Rigidbody::centerOfMass() const {
  if (_centerOfMass) return *_centerOfMass;
  // The built centre is in world units, so scale is divided out: 3 units at scale 2 gives 1.5
  // locally. The floor avoids dividing by zero on a flattened axis.
  return _builtCom / glm::max(glm::abs(_builtScale), glm::vec3(1e-6f));
}

void Rigidbody::SetCenterOfMass(const glm::vec3& localPoint) {
  _centerOfMass = localPoint;
  Restructure(true);
}

void Rigidbody::ResetCenterOfMass() {
  _centerOfMass.reset();
  Restructure(true);
}

glm::vec3 Rigidbody::worldCenterOfMass() const {
  // The Bullet body's frame has its origin at the centre of mass, not at the object's origin.
  if (_body) return ToGlm(_body->getWorldTransform().getOrigin());
  return gameObject().TransformPoint(centerOfMass());
}

glm::vec3 Rigidbody::inertiaTensor() const { return _unitInertia * _mass; }

void Rigidbody::SetContinuousCollision(float motionThreshold, float sweptSphereRadius) {
  _ccdMotionThreshold = std::max(0.0f, motionThreshold);
  _ccdSweptSphereRadius = std::max(0.0f, sweptSphereRadius);
  ApplyToBody();
}

}  // namespace engine
