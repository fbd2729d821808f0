/*
 * Connects a behaviour to the engine that runs it. Routines and delayed calls are handed to the
 * engine's scheduler with this component as their owner, while named receivers are kept here, one
 * per name. Whatever reaches for the engine goes through _gameObject, so it needs an attached
 * component; Receive also works before that, and NoteReceivers can report those names later.
 */
#include "engine/Component.h"

#include "engine/Engine.h"

namespace engine {

Engine& Component::engine() const { return _gameObject->engine(); }

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  // Written before the notification, because NotifyEnabledChanged reads it to choose between
  // OnEnable and OnDisable.
  _enabled = enabled;
  engine().NotifyEnabledChanged(this);
}

bool Component::isActiveAndEnabled() const { return _enabled && !_destroyed && _gameObject->activeInHierarchy(); }

// Registering a name again replaces its receiver in place, so CallReceiver never finds two for one
// name.
void Component::Receive(std::string name, Receiver receiver) {
  if (_gameObject) engine().unheardMessages.NoteReceiver(name);
  auto shared = std::make_shared<const Receiver>(std::move(receiver));
  for (auto& [n, r] : _receivers)
    if (n == name) {
      r = std::move(shared);
      return;
    }
  _receivers.emplace_back(std::move(name), std::move(shared));
}

void Component::Receive(std::string name, std::function<void()> receiver) {
  // Wrapped to fit the common receiver type; the argument sent is dropped.
  Receive(std::move(name), Receiver([fn = std::move(receiver)](const MessageArg&) { fn(); }));
}

bool Component::HasReceiver(const std::string& name) const {
  for (auto& entry : _receivers)
    if (entry.first == name) return true;
  return false;
}

void Component::NoteReceivers() const {
  for (auto& entry : _receivers) engine().unheardMessages.NoteReceiver(entry.first);
}

bool Component::CallReceiver(const std::string& name, const MessageArg& arg) {
  if (_destroyed) return false;
  for (auto& [n, r] : _receivers) {
    if (n != name) continue;
    // Held: the receiver may re-register itself while it runs.
    const std::shared_ptr<const Receiver> fn = r;
    (*fn)(arg);
    // Leaves the loop at once: the receiver may have registered new names, which can move the
    // vector being walked.
    return true;
  }
  return false;
}

RoutineId Component::StartCoroutine(Routine routine) {
  // A destroyed component starts nothing and gets 0.
  if (_destroyed) return 0;
  return engine().scheduler.Start(this, std::move(routine), engine().time);
}
void Component::StopCoroutine(RoutineId id) { engine().scheduler.Stop(id); }
void Component::StopAllCoroutines() { engine().scheduler.StopAll(this); }
void Component::HoldCoroutines(bool held) {
  if (held)
    engine().scheduler.Hold(this, engine().time);
  else
    engine().scheduler.Release(this, engine().time);
}
void Component::Invoke(const std::string& name, float delay) {
  // Noted when scheduled, not when the call falls due.
  engine().unheardMessages.NoteSent(name);
  engine().scheduler.Invoke(this, name, delay, 0.0f, engine().time);
}
void Component::InvokeRepeating(const std::string& name, float delay, float rate) {
  engine().unheardMessages.NoteSent(name);
  engine().scheduler.Invoke(this, name, delay, rate, engine().time);
}
void Component::CancelInvoke() { engine().scheduler.CancelInvoke(this, {}); }
void Component::CancelInvoke(const std::string& name) { engine().scheduler.CancelInvoke(this, name); }
bool Component::IsInvoking(const std::string& name) const { return engine().scheduler.IsInvoking(this, name); }

}  // namespace engine
