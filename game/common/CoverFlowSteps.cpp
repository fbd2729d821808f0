/*
 * The arithmetic of a carousel: SwipeStep turns a drag into steps, TakeQueuedMove spends one
 * queued step on the selected and head indexes, and GlideToStations moves the tiles towards the
 * stations LayOutRow returned. Nothing is stored here; the caller owns the queues, indexes and
 * stations and passes them in again.
 */
#include "game/common/CoverFlowSteps.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/GameObject.h"
#include "game/common/Utilities.h"

namespace Pindrake {

glm::vec3 SlerpVectors(const glm::vec3& a, const glm::vec3& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  const float la = glm::length(a), lb = glm::length(b);
  // A vector of almost no length has no direction to turn, so the two are blended in a straight
  // line.
  if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
  const glm::vec3 da = a / la, db = b / lb;
  const float cosAngle = std::clamp(glm::dot(da, db), -1.0f, 1.0f);
  const float angle = std::acos(cosAngle);
  glm::vec3 dir;
  // For nearly equal directions sin(angle) approaches zero and the division below would break
  // down; a normalised straight blend is close enough.
  if (angle < 1e-4f) {
    dir = glm::normalize(da + (db - da) * t);
  } else {
    const float s = std::sin(angle);
    // At a right angle with t = 0.5 both weights are about 0.707, which keeps dir at length 1.
    dir = da * (std::sin((1.0f - t) * angle) / s) + db * (std::sin(t * angle) / s);
  }
  return dir * (la + (lb - la) * t);
}

CoverFlowStep SwipeStep(glm::vec2& start, glm::vec2 at, float threshold) {
  CoverFlowStep step = CoverFlowStep::None;
  if (at.x > start.x + threshold)
    step = CoverFlowStep::Right;
  else if (at.x < start.x - threshold)
    step = CoverFlowStep::Left;
  // With a threshold of 30 and a start of 100, a touch at 135 steps right and the next step right
  // needs more than 165.
  if (step != CoverFlowStep::None) start.x = at.x;
  return step;
}

bool TakeQueuedMove(int& queueLeft, int& queueRight, int& selected, int& head, int count, bool wrap) {
  const int last = count - 1;
  if (queueLeft > 0) {
    --queueLeft;
    // Selected and head move in opposite directions, so their sum, the selected tile's station,
    // stays put. With 5 tiles, 1 and 3 become 2 and 2: still station 4, the middle.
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
  // The stations are worked out from the tiles, so these must already stand in their places.
  auto stations = Utilities::SetupLerpPoints(tiles);
  for (auto& p : stations) p += offset;
  return stations;
}

void GlideToStations(const std::vector<engine::GameObject*>& tiles, const std::vector<glm::vec3>& stations, int head,
                     float t) {
  for (size_t i = 0; i < tiles.size(); ++i) {
    const long station = static_cast<long>(i) + head;
    // The index is signed so that a negative head shows up here; a tile without a station keeps
    // its position.
    if (station < 0 || station >= static_cast<long>(stations.size())) continue;
    tiles[i]->SetPosition(SlerpVectors(tiles[i]->position(), stations[static_cast<size_t>(station)], t));
  }
}

}  // namespace Pindrake
