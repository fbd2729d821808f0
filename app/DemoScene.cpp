/*
 * Registers a scene builder that makes one director and three turning objects. The director counts
 * repeated ticks and logs the count from a routine, while its Update polls touches and the Escape
 * key.
 */
#include "app/DemoScene.h"

#include "engine/Engine.h"

namespace app {

namespace {

class Spinner : public engine::Component {
 public:
  explicit Spinner(float degreesPerSecond) : _speed(degreesPerSecond) {}
  // Scaling by deltaTime ties the turn to elapsed time, not frame count: 45 degrees a second gives
  // 0.75 degrees in a 1/60 s frame.
  void Update() override { gameObject().Rotate({0.0f, _speed * engine().time.deltaTime, 0.0f}); }

 private:
  float _speed;
};

class DemoDirector : public engine::Component {
 public:
  void Awake() override {
    // The name must match the one Start passes to InvokeRepeating.
    Receive("Tick", [this] { ++_ticks; });
  }
  void Start() override {
    InvokeRepeating("Tick", 0.5f, 0.5f);
    StartCoroutine(Announce());
  }
  void Update() override {
    for (auto& t : engine().input.touches())
      if (t.phase == engine::TouchPhase::Began || t.phase == engine::TouchPhase::Ended)
        engine().log.Info("demo: touch " + std::to_string(t.fingerId) +
                          (t.phase == engine::TouchPhase::Began ? " began at " : " ended at ") +
                          std::to_string(int(t.position.x)) + "," + std::to_string(int(t.position.y)));
    if (engine().input.GetKeyDown(engine::Key::Escape)) engine().Quit();
  }

 private:
  engine::Routine Announce() {
    co_await engine::Seconds(1.0f);
    // Read after the wait, so the count includes ticks that arrived during it.
    engine().log.Info("demo: one second in, " + std::to_string(_ticks) + " ticks");
  }
  int _ticks = 0;
};

}  // namespace

void RegisterDemoScene(engine::Engine& engine) {
  engine.RegisterScene("engine-demo", [](engine::Engine& e) {
    auto* director = e.CreateObject("Director");
    director->AddComponent<DemoDirector>();
    for (int i = 0; i < 3; ++i) {
      auto* o = e.CreateObject("Spinner" + std::to_string(i));
      o->SetPosition({float(i) * 2.0f, 0.0f, 0.0f});
      // Speeds are 45, 90 and 135 degrees a second.
      o->AddComponent<Spinner>(45.0f * float(i + 1));
    }
  });
}

}  // namespace app
