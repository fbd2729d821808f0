#pragma once
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Routine.h"
#include "engine/Scheduler.h"

namespace engine {

class Engine;
class GameObject;
class Collider;
struct Collision;

using MessageArg = std::any;
using Receiver = std::function<void(const MessageArg&)>;

// Behaviour attached to a GameObject. The engine calls the lifecycle hooks;
// components talk to others by lookups and by operations sent by name.
class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *_gameObject; }
  Engine& engine() const;

  bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Lifecycle.
  virtual void Awake() {}
  virtual void Start() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}

  // Operations by name. A name nobody registered is ignored.
  void Receive(std::string name, Receiver receiver);
  void Receive(std::string name, std::function<void()> receiver);
  bool HasReceiver(const std::string& name) const;
  void NoteReceivers() const;  // tells the engine's check which names this one hears
  bool CallReceiver(const std::string& name, const MessageArg& arg);

  // Routines and delayed calls die with the component.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();
  // Holds this component's routines where they are, or lets them go on.
  void HoldCoroutines(bool held);
  void Invoke(const std::string& name, float delay);
  void InvokeRepeating(const std::string& name, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(const std::string& name);
  bool IsInvoking(const std::string& name = {}) const;

  template <class T> T* GetComponent() const;

  bool awakeCalled() const { return _awakeCalled; }
  bool startCalled() const { return _startCalled; }

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* _gameObject = nullptr;
  bool _enabled = true;
  bool _awakeCalled = false;
  bool _startCalled = false;
  bool _enableNotified = false;  // OnEnable has been called and OnDisable not yet
  bool _destroyed = false;
  // Shared, so a call holds its receiver (which may re-register itself while
  // it runs) without copying the function.
  std::vector<std::pair<std::string, std::shared_ptr<const Receiver>>> _receivers;
};

}  // namespace engine
