#include "game/match/GameState.h"

#include "engine/Engine.h"
#include "game/match/MessageNames.h"

namespace Pindrake {

GameState* GameState::instance(engine::Engine& engine) {
  // Asked every frame by input and physics checks: a plain scan, no list built.
  GameState* last = nullptr;
  engine.ForEachObject([&](engine::GameObject& o) {
    if (auto* state = o.GetComponent<GameState>()) last = state;
  });
  return last;
}

void GameState::PauseGame() {
  if (_pause) return;
  _pause = true;
  engine().BroadcastAll(MessageNames::onPauseGame);
}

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
