/*
 * Places an object in a tree and carries messages through it. Only the local position, rotation
 * and scale are stored; world values are worked out on each call by walking up the parents, and
 * world setters convert back to local ones. A moved parent therefore needs no update of its
 * children, but world reads cost more the deeper the object sits. Activity follows the same chain,
 * and the engine is told only when the effective state changes.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "engine/Engine.h"

namespace engine {

namespace {
// Brings any angle into 0 up to but not including 360: -90 becomes 270 and 725 becomes 5.
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0.0f) d += 360.0f;
  // A tiny negative angle plus 360 can round to exactly 360.
  if (d >= 360.0f) d -= 360.0f;
  // Snap values a rounding error below 360 to 0 so 0 reads back as 0.
  if (d > 359.9999f) d = 0.0f;
  return d;
}
}  // namespace

glm::quat QuatFromEuler(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  // The rightmost factor acts first: z, then x, then y. EulerFromQuat relies on this order.
  return glm::normalize(qy * qx * qz);
}

glm::vec3 EulerFromQuat(const glm::quat& qIn) {
  // Inverse of R = Ry * Rx * Rz.
  const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
  // m[col][row]; element (row 1, col 2) is -sin(x).
  const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
  // asin only yields -90 to 90, so other angles come back as an equal rotation written
  // differently: (100, 0, 0) reads as (80, 180, 180). The clamp above keeps rounding from pushing
  // the input past 1, which would give NaN.
  float x = std::asin(sx), y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: put all of the remaining turn into y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

GameObject::GameObject(Engine& engine, std::string name, uint64_t id)
    : _engine(&engine), _id(id), _name(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->_parent)
    if (!o->_activeSelf) return false;
  return true;
}

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  const bool wasActive = activeInHierarchy();
  _activeSelf = active;
  const bool nowActive = activeInHierarchy();
  // Under an inactive parent the flag is stored but nothing flips, so no callbacks run.
  if (wasActive != nowActive) _engine->NotifyActiveChanged(this, nowActive);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == _parent || parent == this) return;
  for (GameObject* p = parent; p; p = p->_parent)
    if (p == this) return;  // would make a cycle
  // World values must be read before the links change, as they depend on the old parent.
  const glm::vec3 worldPos = position();
  const glm::quat worldRot = rotation();
  const glm::vec3 worldScale = lossyScale();
  if (_parent) std::erase(_parent->_children, this);
  _parent = parent;
  if (_parent) _parent->_children.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    const glm::vec3 ps = _parent ? _parent->lossyScale() : glm::vec3(1.0f);
    // Divides by the parent's size and restores its sign: a world scale of 6 under a parent of -2
    // gives -3. The lower bound avoids dividing by zero; a parent scale of zero yields zero.
    _localScale = worldScale / glm::max(glm::abs(ps), glm::vec3(1e-6f)) * glm::sign(ps);
  }
  Touch();
}

// Looks at direct children only and takes a path one name at a time: "a/b" finds the first child
// "a", then searches it for "b". A second child named "a" is not tried.
GameObject* GameObject::FindChild(const std::string& name) const {
  const auto slash = name.find('/');
  if (slash != std::string::npos) {
    GameObject* first = FindChild(name.substr(0, slash));
    return first ? first->FindChild(name.substr(slash + 1)) : nullptr;
  }
  for (auto* c : _children)
    if (c->_name == name && !c->_destroyPending) return c;
  return nullptr;
}

glm::vec3 GameObject::localEulerAngles() const { return EulerFromQuat(_localRotation); }
void GameObject::SetLocalEulerAngles(const glm::vec3& degrees) { SetLocalRotation(QuatFromEuler(degrees)); }

glm::mat4 GameObject::localToWorldMatrix() const {
  // Scale applies first, then rotation, then translation; the parent's matrix goes on the left so
  // it acts last.
  glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                    glm::scale(glm::mat4(1.0f), _localScale);
  return _parent ? _parent->localToWorldMatrix() * local : local;
}

glm::mat4 GameObject::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 GameObject::position() const {
  // The object's own rotation and scale do not move its origin, so the parent's matrix is enough.
  return _parent ? glm::vec3(_parent->localToWorldMatrix() * glm::vec4(_localPosition, 1.0f)) : _localPosition;
}

void GameObject::SetPosition(const glm::vec3& p) {
  _localPosition = _parent ? glm::vec3(_parent->worldToLocalMatrix() * glm::vec4(p, 1.0f)) : p;
  Touch();
}

glm::quat GameObject::rotation() const { return _parent ? _parent->rotation() * _localRotation : _localRotation; }

void GameObject::SetRotation(const glm::quat& q) {
  // Removing the parent's rotation on the left makes rotation() return q again; normalizing keeps
  // rounding from building up.
  _localRotation = glm::normalize(_parent ? glm::inverse(_parent->rotation()) * q : q);
  Touch();
}

glm::vec3 GameObject::eulerAngles() const { return EulerFromQuat(rotation()); }
void GameObject::SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }

// A plain product per axis that ignores rotation, so it is only approximate below a rotated parent
// with uneven scale.
glm::vec3 GameObject::lossyScale() const { return _parent ? _parent->lossyScale() * _localScale : _localScale; }

glm::vec3 GameObject::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 GameObject::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 GameObject::right() const { return rotation() * glm::vec3(1, 0, 0); }

glm::vec3 GameObject::TransformPoint(const glm::vec3& p) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1.0f));
}
glm::vec3 GameObject::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}
// Rotation only, so unlike TransformPoint the length is kept and position and scale have no
// effect.
glm::vec3 GameObject::TransformDirection(const glm::vec3& d) const { return rotation() * d; }

// Multiplying on the right turns the object about its own axes, not the parent's.
void GameObject::Rotate(const glm::vec3& eulerDegrees) { SetLocalRotation(_localRotation * QuatFromEuler(eulerDegrees)); }

void GameObject::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
  const glm::vec3 dir = target - position();
  // A target at the object's own position gives no direction, and normalizing it would produce
  // NaN, so the rotation stays.
  if (glm::length(dir) < 1e-6f) return;
  // quatLookAtLH gives a rotation whose +z points along dir.
  SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

uint64_t GameObject::transformVersion() const {
  uint64_t v = 0;
  // Summing over the chain lets a change counted on an ancestor show up here without the ancestor
  // having to touch its children.
  for (const GameObject* o = this; o; o = o->_parent) v += o->_transformVersion;
  return v;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  // Set first because NoteReceivers reaches the engine through it. The component must also be in
  // the list before the engine is notified, since its Awake may run inside that call.
  component->_gameObject = this;
  Component* raw = component.get();
  _components.push_back(std::move(component));
  raw->NoteReceivers();  // those registered before it had an object
  _engine->NotifyComponentAdded(raw);
}

void GameObject::SendMessage(const std::string& name, const MessageArg& arg) const {
  _engine->unheardMessages.NoteSent(name);
  Deliver(name, arg);
}

void GameObject::BroadcastMessage(const std::string& name, const MessageArg& arg) const {
  _engine->unheardMessages.NoteSent(name);
  DeliverToAll(name, arg);
}

void GameObject::Deliver(const std::string& name, const MessageArg& arg) const {
  if (_destroyPending || !activeInHierarchy()) return;
  // Index loop: a receiver may add components.
  for (size_t i = 0; i < _components.size(); ++i) _components[i]->CallReceiver(name, arg);
}

void GameObject::DeliverToAll(const std::string& name, const MessageArg& arg) const {
  Deliver(name, arg);
  // Copied because a receiver may change the children while they are visited.
  const auto kids = _children;
  for (auto* c : kids) c->DeliverToAll(name, arg);
}

}  // namespace engine
