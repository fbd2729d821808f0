#pragma once
#include <vector>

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

}  // namespace Pindrake
