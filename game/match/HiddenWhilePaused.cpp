/*
 * Polls the pause state and touches the mesh renderers only when it differs from _hidden, the
 * state last applied.
 */
#include "game/match/HiddenWhilePaused.h"

#include "engine/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/match/GameState.h"

namespace Pindrake {

void HiddenWhilePaused::LateUpdate() {
  const bool paused = IsGamePaused(engine());
  if (paused != _hidden) Show(!paused);
}

void HiddenWhilePaused::OnDisable() {
  // Turns the renderers back on if they are still off.
  if (_hidden) Show(true);
}

void HiddenWhilePaused::Show(bool shown) {
  _hidden = !shown;
  for (auto* renderer : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) renderer->SetEnabled(shown);
}

}  // namespace Pindrake
