/*
 * Models a node of a scene tree that owns its components and stores a transform relative to its
 * parent. Adding a component builds it here and hands ownership to AttachComponent. Single lookups
 * funnel into FindComponent, and the child and parent searches repeat them along the tree's raw
 * links. Components flagged as destroyed can still be in the list, but these lookups pass over
 * them. The local setters bump a version counter, so code writing those fields directly must call
 * Touch too.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/Component.h"

namespace engine {

class Engine;

// A scene object: name, tag, active flag, a transform in a hierarchy, components.
// Rotations follow the usual game-engine convention (Euler order Z, then X, then Y;
// angles in degrees, read back in 0-360).
class GameObject {
 public:
  GameObject(Engine& engine, std::string name, uint64_t id);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Engine& engine() const { return *_engine; }
  uint64_t id() const { return _id; }
  const std::string& name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return _tag == tag; }
  int layer = 0;

  bool activeSelf() const { return _activeSelf; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool destroyed() const { return _destroyPending; }

  // Hierarchy.
  GameObject* parent() const { return _parent; }
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  const std::vector<GameObject*>& children() const { return _children; }
  GameObject* FindChild(const std::string& name) const;  // direct children, then "a/b" paths
  int childCount() const { return static_cast<int>(_children.size()); }
  // An index out of range throws std::out_of_range. A negative one does too, since the cast turns
  // -1 into the largest size_t.
  GameObject* GetChild(int index) const { return _children.at(static_cast<size_t>(index)); }

  // Local transform.
  const glm::vec3& localPosition() const { return _localPosition; }
  const glm::quat& localRotation() const { return _localRotation; }
  const glm::vec3& localScale() const { return _localScale; }
  void SetLocalPosition(const glm::vec3& p) { _localPosition = p; Touch(); }
  // Normalised on the way in so the stored value stays a pure rotation, even when repeated
  // products have let its length drift.
  void SetLocalRotation(const glm::quat& q) { _localRotation = glm::normalize(q); Touch(); }
  void SetLocalScale(const glm::vec3& s) { _localScale = s; Touch(); }
  glm::vec3 localEulerAngles() const;
  void SetLocalEulerAngles(const glm::vec3& degrees);

  // World transform.
  glm::vec3 position() const;
  void SetPosition(const glm::vec3& p);
  glm::quat rotation() const;
  void SetRotation(const glm::quat& q);
  glm::vec3 eulerAngles() const;
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 lossyScale() const;
  glm::mat4 localToWorldMatrix() const;
  glm::mat4 worldToLocalMatrix() const;
  glm::vec3 forward() const;  // +z of the object in world space
  glm::vec3 up() const;
  glm::vec3 right() const;
  glm::vec3 TransformPoint(const glm::vec3& p) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
  glm::vec3 TransformDirection(const glm::vec3& d) const;
  void Translate(const glm::vec3& worldDelta) { SetPosition(position() + worldDelta); }
  void Rotate(const glm::vec3& eulerDegrees);  // about local axes
  void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});
  // Bumped whenever this object's or an ancestor's transform is set; physics
  // uses it to notice teleports.
  uint64_t transformVersion() const;

  // Components.
  template <class T, class... Args> T* AddComponent(Args&&... args);
  template <class T> T* GetComponent() const;
  // The first component of type T that `accept` takes, without building a list.
  template <class T, class F> T* FindComponent(F&& accept) const;
  template <class T> std::vector<T*> GetComponents() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T> T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

  // Delivers a named operation to every component of this object.
  void SendMessage(const std::string& name, const MessageArg& arg = {}) const;
  // To this object and all its descendants.
  void BroadcastMessage(const std::string& name, const MessageArg& arg = {}) const;

 private:
  friend class Engine;
  void AttachComponent(std::unique_ptr<Component> component);
  void Deliver(const std::string& name, const MessageArg& arg) const;  // SendMessage, unchecked
  void DeliverToAll(const std::string& name, const MessageArg& arg) const;
  // Counts on this object alone and visits no children, so a moved ancestor does not show in this
  // counter; compare transformVersion() instead.
  void Touch() { ++_transformVersion; }

  Engine* _engine;
  uint64_t _id;
  std::string _name;
  std::string _tag = "Untagged";
  bool _activeSelf = true;
  bool _destroyPending = false;
  GameObject* _parent = nullptr;
  std::vector<GameObject*> _children;
  glm::vec3 _localPosition{0.0f};
  glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _localScale{1.0f};
  uint64_t _transformVersion = 0;
  std::vector<std::unique_ptr<Component>> _components;
};

glm::quat QuatFromEuler(const glm::vec3& degrees);
glm::vec3 EulerFromQuat(const glm::quat& q);  // each angle in [0, 360)

template <class T, class... Args> T* GameObject::AddComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  // Taken before the move, which leaves `component` empty. Only ownership moves, so the address
  // stays the same.
  T* raw = component.get();
  AttachComponent(std::move(component));
  return raw;
}

template <class T> T* GameObject::GetComponent() const {
  return FindComponent<T>([](const T&) { return true; });
}

// Walks in list order and stops at the first match. The dynamic_cast lets T be a base class or
// interface as well as the exact type. `accept` sees only live components of that type and must
// not add or remove components, which would invalidate this loop.
template <class T, class F> T* GameObject::FindComponent(F&& accept) const {
  for (auto& c : _components)
    if (!c->_destroyed)
      if (auto* t = dynamic_cast<T*>(c.get()); t && accept(*t)) return t;
  return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : _components)
    if (!c->_destroyed)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

// Depth first: with A holding B and C, and B holding D, the order is A, B, D, C. The activity test
// is repeated at each level, so an inactive child hides its own subtree without stopping the
// search among its siblings.
template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto* child : _children)
    if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

// Same order and activity rule as the single search above. Each level returns its own vector for
// its caller to append, so a deep match is copied once per level.
template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  for (auto* t : GetComponents<T>()) out.push_back(t);
  for (auto* child : _children)
    for (auto* t : child->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

// Starts at this object, not its parent, and ends past the root, whose _parent is null. Activity
// is not tested, so an inactive ancestor can supply the result.
template <class T> T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->_parent)
    if (auto* t = o->GetComponent<T>()) return t;
  return nullptr;
}

// Defined here because the body needs GameObject complete. _gameObject is followed without a null
// test, so it must be set before the call.
template <class T> T* Component::GetComponent() const { return _gameObject->GetComponent<T>(); }

}  // namespace engine
