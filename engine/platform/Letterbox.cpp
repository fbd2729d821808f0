#include "engine/platform/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::ivec4 FitAspect(glm::ivec2 area, glm::ivec2 aspect) {
  if (area.x <= 0 || area.y <= 0 || aspect.x <= 0 || aspect.y <= 0) return {0, 0, std::max(area.x, 0), std::max(area.y, 0)};
  // Compare in integers so an exact fit has no bar at all.
  const long long wide = (long long)area.x * aspect.y, tall = (long long)area.y * aspect.x;
  int w = area.x, h = area.y;
  if (wide > tall) {
    w = int(std::lround(double(area.y) * aspect.x / aspect.y));
  } else if (wide < tall) {
    h = int(std::lround(double(area.x) * aspect.y / aspect.x));
  }
  w = std::clamp(w, 1, area.x);
  h = std::clamp(h, 1, area.y);
  return {(area.x - w) / 2, (area.y - h) / 2, w, h};
}

}  // namespace engine
