#pragma once
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

namespace Pindrake {

// Where a tip made of boxes may stand so that none of them covers what the
// player must see (the aim line's end and mark, the pin indicator): the
// sideways shift nearest none at all.
struct TipPlacement {
  struct Box {
    glm::vec2 centre{0.0f};
    glm::vec2 half{0.0f};
  };
  // Every box kept `clearance` off every point and every area and inside
  // ±`halfWidth`; nothing when no shift does all of it.
  static std::optional<float> ClearShift(const std::vector<Box>& boxes, const std::vector<glm::vec2>& points,
                                         float clearance, float halfWidth, const std::vector<Box>& areas = {});
};

}  // namespace Pindrake
