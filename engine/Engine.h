#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/Assets.h"
#include "engine/Component.h"
#include "engine/EngineSystem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "engine/Time.h"
#include "engine/UnheardMessages.h"
#include "engine/input/Input.h"

namespace engine {

struct Screen {
  int width = 540;
  int height = 960;
  float dpi = 160.0f;
};

// What the platform reports about the device the game runs on.
struct Device {
  // The system language by name ("English", "German", "Chinese"...), or
  // "Unknown" when the system has none.
  std::string language = "Unknown";
  // A keyboard is at hand (the desktop); the help then lists the keys.
  bool keyboard = true;
};

using SceneBuilder = std::function<void(Engine&)>;

// The runtime: scenes, objects, time, scheduling and the services components
// reach. Everything that would otherwise be global lives here, so each test
// starts with a clean one.
class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Time time;
  Random random;
  Log log;
  Prefs prefs{log};
  Assets assets{log};
  Input input;
  Screen screen;
  Device device;
  Scheduler scheduler{log};
  UnheardMessages unheardMessages{log};

  // Objects.
  GameObject* CreateObject(std::string name = "GameObject", GameObject* parent = nullptr);
  void Destroy(GameObject* object, float delay = 0.0f);
  void Destroy(Component* component);
  GameObject* Find(const std::string& name) const;  // active objects only
  GameObject* FindWithTag(const std::string& tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
  void FindGameObjectsWithTag(const std::string& tag, std::vector<GameObject*>& out) const;  // cleared first
  template <class T> T* FindObjectOfType(bool includeInactive = false) const;
  template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
  // The same into `out` (cleared first), for callers that keep one list.
  template <class T> void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const;
  size_t ObjectCount() const { return _objects.size(); }
  template <class F> void ForEachObject(F&& f) const {
    for (auto& o : _objects) if (!o->_destroyPending) f(*o);
  }
  // Changes whenever a component is added or an object or component is
  // destroyed: a lookup by component type stays valid while it holds.
  uint64_t structureVersion() const { return _structureVersion; }

  // Named operation to every active object of the scene.
  void BroadcastAll(const std::string& name, const MessageArg& arg = {});

  // Scenes.
  void RegisterScene(const std::string& name, SceneBuilder builder);
  bool HasScene(const std::string& name) const { return _sceneBuilders.count(name) > 0; }
  void LoadScene(const std::string& name);  // at the end of this frame
  // Builds a scene now (start-up and tests). Returns false for an unknown name.
  bool LoadSceneImmediately(const std::string& name);
  const std::string& activeScene() const { return _activeScene; }
  const std::string& pendingScene() const { return _pendingScene; }
  int sceneLoadCount() const { return _sceneLoadCount; }

  // One whole frame of `dt` seconds (unscaled).
  void Frame(float dt);
  // The clocks as they stand, exactly: set back, a run that starts from them
  // takes its fixed steps and timed waits on the same frames as the one it came from.
  struct Clock {
    double time = 0.0, unscaledTime = 0.0, fixedTime = 0.0, accumulator = 0.0;
    long frameCount = 0;
  };
  Clock clock() const { return {_time, _unscaledTime, _fixedTime, _timeAccumulator, time.frameCount}; }
  // While a scene is being built, the scene starts at the new time.
  void SetClock(const Clock& clock);
  void Quit() { _quitRequested = true; }
  bool quitRequested() const { return _quitRequested; }
  // Saves preferences; the driver calls it before exit.
  void Shutdown();

  // Services created on first use.
  template <class T> T& System();
  template <class T> T* FindSystem() const;
  template <class T> void SetSystem(std::unique_ptr<T> system);

  // Internal: called by GameObject/Component.
  void NotifyComponentAdded(Component* component);
  void NotifyActiveChanged(GameObject* object, bool nowActive);
  void NotifyEnabledChanged(Component* component);

 private:
  struct DelayedDestroy { uint64_t id; float at; };
  void RunAwake(Component* component);
  void RunPendingStarts();
  void CollectDestroyed();
  void UnloadScene();
  void Enable(Component* c);
  void Disable(Component* c);
  template <class F> void ForEachSystem(F&& call);

  std::vector<std::unique_ptr<GameObject>> _objects;
  std::vector<Component*> _pendingStart;
  std::vector<Component*> _startBatch;  // kept between frames: no allocation per frame
  std::vector<Component*> _pendingAwake;  // while a scene is being built
  std::vector<DelayedDestroy> _delayedDestroys;
  std::vector<Component*> _componentDestroys;
  bool _destroyQueued = false;
  bool _buildingScene = false;
  // NotifyActiveChanged's walks, one a depth; a deque keeps them where they are as it grows.
  std::deque<std::vector<GameObject*>> _activeWalks;
  size_t _activeWalkDepth = 0;
  bool _quitRequested = false;
  uint64_t _nextObjectId = 1;
  uint64_t _structureVersion = 0;
  double _timeAccumulator = 0.0;
  double _time = 0.0;
  double _unscaledTime = 0.0;
  double _fixedTime = 0.0;
  double _sceneStartTime = 0.0;

  std::map<std::string, SceneBuilder> _sceneBuilders;
  std::string _activeScene;
  std::string _pendingScene;
  int _sceneLoadCount = 0;

  std::vector<std::type_index> _systemOrder;
  std::map<std::type_index, std::unique_ptr<EngineSystem>> _systems;
};

template <class T> T* Engine::FindObjectOfType(bool includeInactive) const {
  for (auto& o : _objects) {
    if (o->_destroyPending || (!includeInactive && !o->activeInHierarchy())) continue;
    if (auto* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <class T> std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  FindObjectsOfType(out, includeInactive);
  return out;
}

template <class T> void Engine::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) const {
  out.clear();
  for (auto& o : _objects) {
    if (o->_destroyPending || (!includeInactive && !o->activeInHierarchy())) continue;
    for (auto& c : o->_components)
      if (!c->_destroyed)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  }
}

template <class T> T& Engine::System() {
  if (auto* existing = FindSystem<T>()) return *existing;
  SetSystem(std::make_unique<T>(*this));
  return *FindSystem<T>();
}

template <class T> T* Engine::FindSystem() const {
  auto it = _systems.find(std::type_index(typeid(T)));
  return it == _systems.end() ? nullptr : static_cast<T*>(it->second.get());
}

template <class T> void Engine::SetSystem(std::unique_ptr<T> system) {
  const std::type_index key(typeid(T));
  if (!_systems.count(key)) _systemOrder.push_back(key);
  _systems[key] = std::move(system);
}

}  // namespace engine
