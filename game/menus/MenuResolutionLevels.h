#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/ResolutionLevels.h"

namespace Pindrake {

// The screen size classes of the pages: longer side up to, display scale,
// resource scale, asset suffix.
inline const std::vector<engine::ui::ResolutionLevel>& MenuResolutionLevels() {
  static const std::vector<engine::ui::ResolutionLevel> levels = {
      {480, 1.0f, 1.0f, "_Scale1"},  {960, 2.0f, 2.0f, "_Scale2"},  {1024, 2.0f, 2.0f, "_Scale2"},
      {1136, 2.0f, 2.0f, "_Scale2"}, {2048, 3.6f, 4.0f, "_Scale4"},
  };
  return levels;
}

// Every page is laid out for a portrait stage of this many points (the 540 x 960
// window at display scale 2); a window too short or narrow for it gets smaller points.
inline constexpr glm::vec2 kPagePoints{270.0f, 480.0f};

}  // namespace Pindrake
