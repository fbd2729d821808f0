/*
 * Shared arithmetic for rows of tiles. Swipes become steps, queued moves change selected and head,
 * and head then decides which station each tile glides to.
 */
#include "game/match/CoverFlowSteps.h"

#include "engine/GameObject.h"
#include "game/match/ScoreBoardSwipeHandler.h"
#include "game/throw/Utilities.h"

namespace Pindrake {

CoverFlowStep SwipeStep(glm::vec2& start, glm::vec2 at, float threshold) {
  CoverFlowStep step = CoverFlowStep::None;
  if (at.x > start.x + threshold)
    step = CoverFlowStep::Right;
  else if (at.x < start.x - threshold)
    step = CoverFlowStep::Left;
  // Only x follows, so with a threshold of 50 a drag from 0 to 120 in small moves gives two steps.
  if (step != CoverFlowStep::None) start.x = at.x;
  return step;
}

bool TakeQueuedMove(int& queueLeft, int& queueRight, int& selected, int& head, int count, bool wrap) {
  const int last = count - 1;
  if (queueLeft > 0) {
    --queueLeft;
    // One index rises as the other falls, so selected + head stays at last if it began there. With
    // 5 tiles, 2 and 2 become 3 and 1, and tile 3 heads for station 4, the middle of nine.
    if (selected < last) {
      ++selected;
      --head;
    } else if (wrap) {
      selected = 0;
      head = last;
    }
    return true;
  }
  if (queueRight > 0) {
    --queueRight;
    if (selected > 0) {
      --selected;
      ++head;
    } else if (wrap) {
      selected = last;
      head = 0;
    }
    return true;
  }
  return false;
}

std::vector<glm::vec3> LayOutRow(const std::vector<engine::GameObject*>& tiles, const glm::vec3& origin,
                                 const glm::vec3& spacing, const glm::vec3& offset) {
  for (size_t i = 0; i < tiles.size(); ++i) tiles[i]->SetPosition(origin + float(i) * spacing);
  auto stations = Utilities::SetupLerpPoints(tiles);
  for (auto& p : stations) p += offset;
  return stations;
}

void GlideToStations(const std::vector<engine::GameObject*>& tiles, const std::vector<glm::vec3>& stations, int head,
                     float t) {
  for (size_t i = 0; i < tiles.size(); ++i) {
    const long station = static_cast<long>(i) + head;
    // Tiles whose station would lie off either end stay put.
    if (station < 0 || station >= static_cast<long>(stations.size())) continue;
    tiles[i]->SetPosition(SlerpVectors(tiles[i]->position(), stations[static_cast<size_t>(station)], t));
  }
}

}  // namespace Pindrake
