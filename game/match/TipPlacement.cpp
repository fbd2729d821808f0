#include "game/match/TipPlacement.h"

#include <algorithm>
#include <cmath>

namespace Pindrake {

std::optional<float> TipPlacement::ClearShift(const std::vector<Box>& boxes, const std::vector<glm::vec2>& points,
                                              float clearance, float halfWidth) {
  float lo = -halfWidth, hi = halfWidth;
  struct Span {
    float from, to;
  };
  std::vector<Span> covered;  // shifts that would put a box over a point
  for (const Box& b : boxes) {
    lo = std::max(lo, -halfWidth + b.half.x - b.centre.x);
    hi = std::min(hi, halfWidth - b.half.x - b.centre.x);
    for (const glm::vec2& p : points)
      if (std::abs(p.y - b.centre.y) < b.half.y + clearance) {
        const float reach = b.half.x + clearance;
        covered.push_back({p.x - b.centre.x - reach, p.x - b.centre.x + reach});
      }
  }
  if (lo > hi) return std::nullopt;
  std::vector<float> candidates{std::clamp(0.0f, lo, hi), lo, hi};
  for (const Span& s : covered) candidates.insert(candidates.end(), {s.from, s.to});
  std::optional<float> best;
  for (float shift : candidates) {
    if (shift < lo || shift > hi) continue;
    const bool clear =
        std::none_of(covered.begin(), covered.end(), [shift](const Span& s) { return shift > s.from && shift < s.to; });
    if (clear && (!best || std::abs(shift) < std::abs(*best))) best = shift;
  }
  return best;
}

}  // namespace Pindrake
