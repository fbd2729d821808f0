/*
 * Finds the running scene's GameState and switches its pause flag. The lookup keeps its answer
 * together with the engine's structure version and scans the objects again when that version has
 * moved on. The two free functions read the flags through it, and PauseGame() and ResumeGame()
 * ignore a call that would change nothing.
 */
#include "game/match/GameState.h"

#include "engine/Engine.h"
#include "game/common/MessageNames.h"

namespace Pindrake {

namespace {
// Asked several times a frame by input and physics checks: the scan runs again
// only after components came or went.
struct GameStateLookup : engine::EngineSystem {
  explicit GameStateLookup(engine::Engine&) {}
  uint64_t version = ~uint64_t(0);
  GameState* found = nullptr;
};
}  // namespace

GameState* GameState::instance(engine::Engine& engine) {
  auto& lookup = engine.System<GameStateLookup>();
  if (lookup.version == engine.structureVersion()) return lookup.found;
  GameState* last = nullptr;
  engine.ForEachObject([&](engine::GameObject& o) {
    if (auto* state = o.GetComponent<GameState>()) last = state;
  });
  lookup.version = engine.structureVersion();
  lookup.found = last;
  return last;
}

void GameState::PauseGame() {
  if (_pause) return;
  _pause = true;
  engine().BroadcastAll(MessageNames::onPauseGame);
}

// The flag falls after the broadcast, so handlers of either message run with IsPaused() still
// true.
void GameState::ResumeGame() {
  if (!_pause) return;
  engine().BroadcastAll(MessageNames::onResumeGame);
  _pause = false;
}

bool IsGamePaused(engine::Engine& engine) {
  auto* state = GameState::instance(engine);
  return state && state->IsPaused();
}

bool AreControlsEnabled(engine::Engine& engine) {
  auto* state = GameState::instance(engine);
  return !state || state->ControlsEnabled();
}

}  // namespace Pindrake
