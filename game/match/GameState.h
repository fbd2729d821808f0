#pragma once
#include "engine/Component.h"

namespace Pindrake {

// The game scene's pause flag and controls flag. Input handlers and physics
// checks test them; pausing also tells every object by name.
class GameState : public engine::Component {
 public:
  // The one of the running scene (the last one created), or nullptr.
  static GameState* instance(engine::Engine& engine);

  bool IsPaused() const { return _pause; }
  bool ControlsEnabled() const { return _controlsEnabled; }
  void SetControlsEnabled(bool enabled) { _controlsEnabled = enabled; }

  // Sets the flag, then sends "OnPauseGame" to every object.
  void PauseGame();
  // Sends "OnResumeGame" to every object, then clears the flag.
  void ResumeGame();

 private:
  bool _pause = false;
  bool _controlsEnabled = true;
};

// Shorthands for readers that may run outside a game scene: no GameState means
// not paused and controls on.
bool IsGamePaused(engine::Engine& engine);
bool AreControlsEnabled(engine::Engine& engine);

}  // namespace Pindrake
