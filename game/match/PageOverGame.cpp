#include "game/match/PageOverGame.h"

#include <algorithm>

#include "engine/ui/Node.h"
#include "engine/ui/Stage.h"
#include "game/match/GameViewBand.h"

namespace Pindrake {

namespace {

constexpr float kGap = 6.0f;        // points kept free above and below the block
constexpr float kSmallest = 0.72f;  // the block shrinks no further, so its labels stay readable

// The stage y range of everything drawn under `node`.
void Extent(const engine::ui::Node& node, float& top, float& bottom) {
  if (!node.visible) return;
  const glm::vec2 size = node.contentSize();
  if (size.x > 0.0f && size.y > 0.0f) {
    const float a = node.LocalToStage(node.contentCentre() + 0.5f * size).y;
    const float b = node.LocalToStage(node.contentCentre() - 0.5f * size).y;
    top = std::max({top, a, b});
    bottom = std::min({bottom, a, b});
  }
  for (const auto& child : node.children()) Extent(*child, top, bottom);
}

}  // namespace

void FitAboveBall(engine::Engine& engine, const engine::ui::Stage& stage, const std::vector<engine::ui::Node*>& parts,
                  float ceiling) {
  const auto band = FindGameViewBand(engine, stage);
  if (!band || parts.empty()) return;
  float top = -1e30f, bottom = 1e30f;
  for (const auto* part : parts) Extent(*part, top, bottom);
  if (top <= bottom) return;
  const float roomTop = ceiling - kGap;
  const float roomBottom = std::max(band->ballTop, -0.5f * stage.heightPoints()) + kGap;
  const float scale = std::clamp((roomTop - roomBottom) / (top - bottom), kSmallest, 1.0f);
  // Centred in the room, or resting on the ball's top when it does not fit.
  const float centre = 0.5f * (top + bottom);
  float newCentre = 0.5f * (roomTop + roomBottom);
  if (scale * (top - bottom) > roomTop - roomBottom) newCentre = roomBottom + 0.5f * scale * (top - bottom);
  for (auto* part : parts) {
    part->scale *= scale;
    part->position = {part->position.x * scale, newCentre + (part->position.y - centre) * scale};
  }
}

}  // namespace Pindrake
