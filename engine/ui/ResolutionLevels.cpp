/*
 * Chooses the display level for a screen in one pass, so the list of levels needs no sorting.
 */
#include "engine/ui/ResolutionLevels.h"

#include <algorithm>
#include <stdexcept>

namespace engine::ui {

const ResolutionLevel& PickResolutionLevel(const std::vector<ResolutionLevel>& levels, int width, int height) {
  if (levels.empty()) throw std::invalid_argument("no resolution levels");
  const float length = static_cast<float>(std::max(width, height));
  const ResolutionLevel* best = nullptr;
  const ResolutionLevel* largest = &levels.front();
  for (auto& l : levels) {
    if (l.maxLength > largest->maxLength) largest = &l;
    if (length <= l.maxLength && (!best || l.maxLength < best->maxLength)) best = &l;
  }
  // With levels of 480, 960 and 2048, a 1136 by 640 screen gets 2048, and so does a 2732 pixel
  // one.
  return best ? *best : *largest;
}

}  // namespace engine::ui
