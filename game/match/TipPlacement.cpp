/*
 * Finds the sideways shift nearest zero that keeps every box on the stage and off everything to be
 * seen. Each obstacle near a box's height becomes a span of forbidden shifts, and only zero and
 * the ends of ranges need testing.
 */
#include "game/match/TipPlacement.h"

#include <algorithm>
#include <cmath>

namespace Pindrake {

std::optional<float> TipPlacement::ClearShift(const std::vector<Box>& boxes, const std::vector<glm::vec2>& points,
                                              float clearance, float halfWidth, const std::vector<Box>& areas) {
  std::vector<Box> keepClear = areas;
  // A point is an area of no size, so one test serves both.
  for (const glm::vec2& p : points) keepClear.push_back({p, glm::vec2(0.0f)});
  float lo = -halfWidth, hi = halfWidth;
  struct Span {
    float from, to;
  };
  // Asked every frame a tip shows: the lists keep their room between calls.
  thread_local std::vector<Span> covered;  // shifts that would put a box over a point
  thread_local std::vector<float> candidates;
  covered.clear();
  for (const Box& b : boxes) {
    // Each box narrows the range all must share: centre 0 and half width 20 within ±100 leave -80
    // to 80.
    lo = std::max(lo, -halfWidth + b.half.x - b.centre.x);
    hi = std::min(hi, halfWidth - b.half.x - b.centre.x);
    for (const Box& k : keepClear)
      if (std::abs(k.centre.y - b.centre.y) < b.half.y + k.half.y + clearance) {
        const float reach = b.half.x + k.half.x + clearance;
        covered.push_back({k.centre.x - b.centre.x - reach, k.centre.x - b.centre.x + reach});
      }
  }
  if (lo > hi) return std::nullopt;
  // With that box, a point at x = 10 and clearance 5 forbid -15 to 35. Zero falls inside, so -15
  // wins over 35; span ends count as clear.
  candidates.assign({std::clamp(0.0f, lo, hi), lo, hi});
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
