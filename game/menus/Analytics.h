#pragma once
#include <string>

#include "engine/EngineSystem.h"

namespace engine { class Engine; }

namespace Pindrake {

// Usage events: when games start and end. They go to the diagnostic log only;
// nothing leaves the machine. Collection is off until a menu root switches it on.
class Analytics : public engine::EngineSystem {
 public:
  explicit Analytics(engine::Engine& engine) : _engine(engine) {}
  static Analytics& Of(engine::Engine& engine);

  void StartCollecting();
  bool collecting() const { return _collecting; }
  void LevelStart(const std::string& level);
  void LevelEnd(const std::string& level, int score);
  // Any other choice worth counting ("play again", "next opponent").
  void Event(const std::string& name, const std::string& level);

  // The kind of game the preferences set up: "single", "passAndPlay3", "survival2".
  static std::string CurrentLevel(const engine::Engine& engine);

 private:
  engine::Engine& _engine;
  bool _collecting = false;
};

}  // namespace Pindrake
