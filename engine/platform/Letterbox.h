#pragma once
#include <glm/glm.hpp>

namespace engine {

// The largest rectangle of the given aspect (width:height) centred in `area`:
// (x, y, width, height) in pixels, bars left/right or top/bottom.
glm::ivec4 FitAspect(glm::ivec2 area, glm::ivec2 aspect);

}  // namespace engine
