/*
 * Owns the game objects and systems and drives them frame by frame. A new component passes through
 * NotifyComponentAdded, RunAwake and Enable, then waits in _pendingStart until RunPendingStarts
 * calls Start; only then does Frame update it. Destroy merely marks or queues, and
 * CollectDestroyed later runs the callbacks and frees the memory, at the end of a frame or when a
 * scene is unloaded. Scene changes asked for with LoadScene likewise wait for the end of the
 * frame. This keeps objects in place while the loops over them run.
 */
#include "engine/Engine.h"

#include <algorithm>

namespace engine {

Engine::Engine() = default;

Engine::~Engine() {
  // Routines are stopped first, so none is left to resume on components that are being torn down.
  scheduler.StopEverything();
  _buildingScene = false;
  for (auto& o : _objects) {
    for (auto& c : o->_components) {
      if (!c->_destroyed && c->_awakeCalled) c->OnDestroy();
      c->_destroyed = true;
    }
  }
  _objects.clear();
  // Systems go last: components above may still talk to them in OnDestroy.
  for (auto it = _systemOrder.rbegin(); it != _systemOrder.rend(); ++it) _systems.erase(*it);
}

// The engine keeps ownership. The returned pointer is good until CollectDestroyed removes the
// object.
GameObject* Engine::CreateObject(std::string name, GameObject* parent) {
  _objects.push_back(std::make_unique<GameObject>(*this, std::move(name), _nextObjectId++));
  GameObject* object = _objects.back().get();
  if (parent) object->SetParent(parent, false);
  return object;
}

void Engine::Destroy(GameObject* object, float delay) {
  if (!object || object->_destroyPending) return;
  if (delay > 0.0f) {
    // Kept by id, not pointer, as the object may be gone by then. A delay of 2 asked for at time
    // 10 falls due at the end of the first frame whose scaled time reaches 12.
    _delayedDestroys.push_back({object->id(), time.time + delay});
    return;
  }
  // The mark hides the object from the Find functions at once, though it stays in _objects until
  // CollectDestroyed. Marking before the children are visited also makes a repeated call return
  // early.
  object->_destroyPending = true;
  ++_structureVersion;
  for (auto* child : object->_children) Destroy(child);
  _destroyQueued = true;
}

void Engine::Destroy(Component* component) {
  if (!component || component->_destroyed) return;
  _componentDestroys.push_back(component);
  _destroyQueued = true;
}

// Searches in list order and returns the first match; inactive objects and those about to be
// destroyed are passed over.
GameObject* Engine::Find(const std::string& name) const {
  for (auto& o : _objects)
    if (!o->_destroyPending && o->name() == name && o->activeInHierarchy()) return o.get();
  return nullptr;
}

GameObject* Engine::FindWithTag(const std::string& tag) const {
  for (auto& o : _objects)
    if (!o->_destroyPending && o->tag() == tag && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  FindGameObjectsWithTag(tag, out);
  return out;
}

// Replaces the contents of out, so a caller can reuse one vector and its capacity.
void Engine::FindGameObjectsWithTag(const std::string& tag, std::vector<GameObject*>& out) const {
  out.clear();
  for (auto& o : _objects)
    if (!o->_destroyPending && o->tag() == tag && o->activeInHierarchy()) out.push_back(o.get());
}

void Engine::BroadcastAll(const std::string& name, const MessageArg& arg) {
  unheardMessages.NoteSent(name);
  // Objects made by a receiver do not get this message.
  const size_t count = _objects.size();
  for (size_t i = 0; i < count && i < _objects.size(); ++i) _objects[i]->Deliver(name, arg);
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) { _sceneBuilders[name] = std::move(builder); }

// Only records the name; Frame does the loading after its updates. Of several valid requests in
// one frame the last wins, and an unknown name leaves an earlier request standing.
void Engine::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    log.Error("LoadScene: no scene named \"" + name + "\"");
    return;
  }
  _pendingScene = name;
}

// Frees every object of the old scene before returning, so code running inside a component should
// ask through LoadScene instead.
bool Engine::LoadSceneImmediately(const std::string& name) {
  auto it = _sceneBuilders.find(name);
  if (it == _sceneBuilders.end()) {
    log.Error("LoadScene: no scene named \"" + name + "\"");
    return false;
  }
  if (prefs.isOpen()) prefs.Save();
  UnloadScene();
  _activeScene = name;
  ++_sceneLoadCount;
  _sceneStartTime = _time;
  time.timeSinceLevelLoad = 0.0f;
  _buildingScene = true;
  SceneBuilder builder = it->second;  // the builder may register scenes
  builder(*this);
  // Switched off before the Awakes run: a component added by one of them is then awakened directly
  // instead of landing in a queue that is not walked again.
  _buildingScene = false;
  // Every Awake of the scene runs after the whole scene exists.
  auto awake = std::move(_pendingAwake);
  _pendingAwake.clear();
  // Components on inactive objects are skipped here and get their Awake from NotifyActiveChanged
  // when the object is first switched on.
  for (auto* c : awake)
    if (!c->_destroyed && c->_gameObject->activeInHierarchy()) RunAwake(c);
  return true;
}

void Engine::UnloadScene() {
  // Systems hear of it while the scene's objects still exist.
  ForEachSystem([](EngineSystem& s) { s.SceneUnloading(); });
  for (auto& o : _objects)
    if (!o->_destroyPending) {
      o->_destroyPending = true;
      ++_structureVersion;
    }
  _delayedDestroys.clear();
  CollectDestroyed();
  scheduler.StopEverything();
  _pendingStart.clear();
  _pendingAwake.clear();
}

void Engine::NotifyComponentAdded(Component* c) {
  ++_structureVersion;
  if (_buildingScene) {
    _pendingAwake.push_back(c);
    return;
  }
  if (c->_gameObject->activeInHierarchy()) RunAwake(c);
}

void Engine::RunAwake(Component* c) {
  if (c->_awakeCalled || c->_destroyed) return;
  // Set before the call, so an Awake that switches its own object off and on does not run a second
  // time.
  c->_awakeCalled = true;
  try {
    c->Awake();
  } catch (const std::exception& e) {
    log.Exception(std::string("Awake failed on ") + c->_gameObject->name() + ": " + e.what());
  }
  if (c->_enabled && c->_gameObject->activeInHierarchy()) Enable(c);
  // Queued even when disabled; RunPendingStarts keeps it waiting until it can start.
  _pendingStart.push_back(c);
}

// _enableNotified makes OnEnable and OnDisable alternate. If Awake calls SetEnabled(false) and
// then SetEnabled(true), the second call already runs OnEnable, and the Enable that follows in
// RunAwake does nothing.
void Engine::Enable(Component* c) {
  if (c->_enableNotified || c->_destroyed) return;
  c->_enableNotified = true;
  c->OnEnable();
}

void Engine::Disable(Component* c) {
  if (!c->_enableNotified) return;
  c->_enableNotified = false;
  c->OnDisable();
}

void Engine::NotifyEnabledChanged(Component* c) {
  // Before Awake or on an inactive object only the flag changes; RunAwake or NotifyActiveChanged
  // looks at it later.
  if (!c->_awakeCalled || !c->_gameObject->activeInHierarchy()) return;
  if (c->_enabled) Enable(c); else Disable(c);
}

void Engine::NotifyActiveChanged(GameObject* object, bool nowActive) {
  // Walk the subtree whose effective state flips. A component switched on
  // may switch other objects: each depth of that has its own kept stack, so
  // a pin taken off or stood again allocates nothing.
  if (_activeWalkDepth == _activeWalks.size()) _activeWalks.emplace_back();
  // This reference is used across nested walks that may append to _activeWalks, so that container
  // has to keep references valid when it grows.
  std::vector<GameObject*>& stack = _activeWalks[_activeWalkDepth];
  ++_activeWalkDepth;
  // Gives the depth back even when a hook throws out of the walk.
  struct Leave {
    size_t& depth;
    ~Leave() { --depth; }
  } leave{_activeWalkDepth};
  stack.assign(1, object);
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o != object && !o->_activeSelf) continue;  // stays inactive either way
    // By index, with the size read anew each time, because a hook may add components to this
    // object.
    for (size_t i = 0; i < o->_components.size(); ++i) {
      Component* c = o->_components[i].get();
      if (c->_destroyed) continue;
      if (nowActive) {
        if (!c->_awakeCalled) {
          if (!_buildingScene) RunAwake(c);
        } else if (c->_enabled) {
          Enable(c);
        }
      } else {
        Disable(c);
        // Delayed calls are not cancelled here, unlike in CollectDestroyed.
        scheduler.StopAll(c);  // routines end when their object is switched off
      }
    }
    for (auto* child : o->_children) stack.push_back(child);
  }
}

void Engine::RunPendingStarts() {
  if (_pendingStart.empty()) return;
  // Components added by a Start begin on the next frame.
  std::vector<Component*> batch = std::move(_startBatch);
  batch.clear();
  // Swapping two kept vectors reuses their memory. With A and a disabled B pending, both move to
  // the batch, A starts and B goes back to _pendingStart for a later frame.
  batch.swap(_pendingStart);
  for (auto* c : batch) {
    if (c->_destroyed || c->_startCalled) continue;
    if (!c->_enabled || !c->_gameObject->activeInHierarchy()) {
      _pendingStart.push_back(c);
      continue;
    }
    // Set before the call, so a Start that throws is not tried again.
    c->_startCalled = true;
    try {
      c->Start();
    } catch (const std::exception& e) {
      log.Exception(std::string("Start failed on ") + c->_gameObject->name() + ": " + e.what());
    }
  }
  batch.clear();
  _startBatch = std::move(batch);
}

namespace {
// A component that throws loses that call only; the frame and the game go on.
template <class F> void ForEachLive(std::vector<std::unique_ptr<GameObject>>& objects, Log& log, F&& call) {
  // Objects created during the pass wait for the next one. The fixed count relies on the list not
  // shrinking meanwhile, which holds for Destroy since it only marks.
  const size_t count = objects.size();
  for (size_t i = 0; i < count; ++i) {
    GameObject* o = objects[i].get();
    if (o->destroyed() || !o->activeInHierarchy()) continue;
    const auto& comps = o->components();
    for (size_t k = 0; k < comps.size(); ++k) {
      Component* c = comps[k].get();
      // Also keeps out components added during the pass, whose Start has not run yet.
      if (!c->enabled() || !c->startCalled()) continue;
      try {
        call(c);
      } catch (const std::exception& e) {
        log.Exception(o->name() + ": " + e.what());
      }
    }
  }
}
}  // namespace

template <class F> void Engine::ForEachSystem(F&& call) {
  // By index: a system may bring up another one while it runs (vector growth).
  for (size_t i = 0; i < _systemOrder.size(); ++i) call(*_systems[_systemOrder[i]]);
}

void Engine::Frame(float dt) {
  dt = std::max(0.0f, dt);
  _unscaledTime += dt;
  // Only scaled time is capped: a dt of 0.5 with a maximum of 0.1 and a scale of 0.5 advances game
  // time by 0.05 and unscaled time by 0.5.
  const double scaled = std::min<double>(dt, time.maximumDeltaTime) * time.timeScale;
  _time += scaled;
  ++time.frameCount;
  time.unscaledDeltaTime = dt;
  time.unscaledTime = static_cast<float>(_unscaledTime);
  // The sums are kept in double and only published as float, so small steps are not lost in a long
  // session.
  time.time = static_cast<float>(_time);
  time.timeSinceLevelLoad = static_cast<float>(_time - _sceneStartTime);

  input.BeginFrame(dt);
  RunPendingStarts();

  // Fixed steps catch up on scaled time.
  _timeAccumulator += scaled;
  time.inFixedStep = true;
  // With 0.05 accumulated and steps of 0.02, two steps run and 0.01 stays, a fraction of 0.5
  // below. The tolerance lets a step run when rounding leaves the sum a hair short; the remainder
  // may then be slightly negative, which the clamp absorbs. fixedDeltaTime must be above zero or
  // the loop would not end.
  while (_timeAccumulator >= time.fixedDeltaTime - 1e-7) {
    _timeAccumulator -= time.fixedDeltaTime;
    _fixedTime += time.fixedDeltaTime;
    time.fixedTime = static_cast<float>(_fixedTime);
    // During fixed steps deltaTime holds the step length; the frame's own value is put back after
    // the loop.
    time.deltaTime = time.fixedDeltaTime;
    ForEachLive(_objects, log, [](Component* c) { c->FixedUpdate(); });
    ForEachSystem([this](EngineSystem& s) { s.FixedStep(time.fixedDeltaTime); });
  }
  time.inFixedStep = false;
  time.deltaTime = static_cast<float>(scaled);
  time.fixedStepFraction = static_cast<float>(std::clamp(_timeAccumulator / time.fixedDeltaTime, 0.0, 1.0));

  ForEachLive(_objects, log, [](Component* c) { c->Update(); });
  scheduler.TickUpdate(time);
  ForEachSystem([this](EngineSystem& s) { s.AfterRoutines(time.deltaTime); });
  // Runs after routines and systems have moved things, and before Render, so it sees the positions
  // about to be drawn.
  ForEachLive(_objects, log, [](Component* c) { c->LateUpdate(); });
  ForEachSystem([](EngineSystem& s) { s.Render(); });
  scheduler.TickEndOfFrame(time);
  ForEachSystem([](EngineSystem& s) { s.EndOfFrame(); });

  if (!_delayedDestroys.empty()) {
    // Entries not yet due are gathered at the front; the rest are copied out and erased before
    // Destroy is called on them.
    auto due = std::partition(_delayedDestroys.begin(), _delayedDestroys.end(),
                              [&](const DelayedDestroy& d) { return d.at > time.time; });
    std::vector<DelayedDestroy> now(due, _delayedDestroys.end());
    _delayedDestroys.erase(due, _delayedDestroys.end());
    for (auto& d : now)
      for (auto& o : _objects)
        if (o->id() == d.id) Destroy(o.get());
  }
  // Comes after the delayed destroys, so those falling due now are removed in this same frame.
  if (_destroyQueued) CollectDestroyed();

  if (!_pendingScene.empty()) {
    std::string next = std::move(_pendingScene);
    // Emptied before loading, so a LoadScene made while the new scene is built survives for the
    // next frame.
    _pendingScene.clear();
    LoadSceneImmediately(next);
  }
}

void Engine::SetClock(const Clock& clock) {
  _time = clock.time;
  _unscaledTime = clock.unscaledTime;
  _fixedTime = clock.fixedTime;
  _timeAccumulator = clock.accumulator;
  time.frameCount = clock.frameCount;
  time.time = static_cast<float>(_time);
  time.unscaledTime = static_cast<float>(_unscaledTime);
  time.fixedTime = static_cast<float>(_fixedTime);
  // A clock set during scene building also moves the scene's start. Going from 5 to 100 without
  // this would make the new scene appear 95 seconds old.
  if (_buildingScene) _sceneStartTime = _time;
}

void Engine::CollectDestroyed() {
  _destroyQueued = false;
  ++_structureVersion;
  for (auto* c : _componentDestroys) {
    if (c->_destroyed) continue;
    if (c->_gameObject->activeInHierarchy()) Disable(c);
    if (c->_awakeCalled) c->OnDestroy();
    scheduler.StopAll(c);
    scheduler.CancelInvoke(c, {});
    // Marked only after the callbacks and after its routines and delayed calls are gone, as a
    // destroyed component refuses new routines.
    c->_destroyed = true;
  }
  // Objects: callbacks first (they may still look at each other), then removal.
  for (auto& o : _objects) {
    if (!o->_destroyPending) continue;
    const bool active = o->activeInHierarchy();
    for (auto& c : o->_components) {
      if (c->_destroyed) continue;
      if (active) Disable(c.get());
      if (c->_awakeCalled) c->OnDestroy();
      scheduler.StopAll(c.get());
      scheduler.CancelInvoke(c.get(), {});
      c->_destroyed = true;
    }
  }
  // Has to happen before the components are freed below, or RunPendingStarts would follow dangling
  // pointers.
  std::erase_if(_pendingStart, [](Component* c) { return c->_destroyed; });
  for (auto* c : _componentDestroys) {
    auto& comps = c->_gameObject->_components;
    // A component of a dying object is freed together with that object.
    if (c->_gameObject->_destroyPending) continue;
    std::erase_if(comps, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
  }
  _componentDestroys.clear();
  for (auto& o : _objects) {
    if (!o->_destroyPending) continue;
    // Only a surviving parent needs its child list corrected; a dying one takes its list with it.
    if (o->_parent && !o->_parent->_destroyPending) std::erase(o->_parent->_children, o.get());
  }
  std::erase_if(_objects, [](const std::unique_ptr<GameObject>& o) { return o->_destroyPending; });
}

// Saves open preferences. The destructor does not, so this has to be called before the engine
// goes.
void Engine::Shutdown() {
  if (prefs.isOpen()) prefs.Save();
}

}  // namespace engine
