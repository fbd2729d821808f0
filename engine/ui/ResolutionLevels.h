#pragma once
#include <string>
#include <vector>

namespace engine::ui {

// A screen size class: screens whose longer side is up to `maxLength` pixels
// use this display scale (pixels per point) and asset suffix.
struct ResolutionLevel {
  float maxLength = 0.0f;
  float displayScale = 1.0f;
  float resourceScale = 1.0f;
  std::string suffix;
};

// The smallest level that covers the screen's longer side; the largest beyond it.
const ResolutionLevel& PickResolutionLevel(const std::vector<ResolutionLevel>& levels, int width, int height);

}  // namespace engine::ui
