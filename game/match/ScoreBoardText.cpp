/*
 * Writes and reads a board object's text through a TextMesh found among its children; without one,
 * writing does nothing and reading gives an empty string.
 */
#include "game/match/ScoreBoardText.h"

#include "engine/Engine.h"
#include "engine/render/TextMesh.h"

namespace Pindrake {

void SetScoreBoardText(engine::GameObject& object, const std::string& text) {
  if (auto* mesh = object.GetComponentInChildren<engine::TextMesh>(true)) mesh->SetText(text);
}

std::string GetScoreBoardText(const engine::GameObject& object) {
  auto* mesh = object.GetComponentInChildren<engine::TextMesh>(true);
  return mesh ? mesh->text() : std::string();
}

}  // namespace Pindrake
