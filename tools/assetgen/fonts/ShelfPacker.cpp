/*
 * Packs rectangles on shelves and searches for the sheet width that gives the most compact result.
 * PackSmallest runs PackShelves on a fresh copy for each width, with the full permitted height,
 * and trims the height afterwards. Both hand positions back in the caller's order and change the
 * input only on success.
 */
#include "fonts/ShelfPacker.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <stdexcept>
#include <string>

namespace assetgen::fonts {

bool PackShelves(std::vector<PackRect>& rects, int width, int height, int gap) {
  std::vector<size_t> order(rects.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // Sorts indices, not rectangles, so callers can still match by position. The stable sort keeps
  // equal sizes in input order, making the layout repeatable.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    if (rects[a].height != rects[b].height) return rects[a].height > rects[b].height;
    return rects[a].width > rects[b].width;
  });

  std::vector<PackRect> placed = rects;
  int shelfY = gap, shelfHeight = 0, cursorX = gap;
  for (size_t i : order) {
    PackRect& r = placed[i];
    // Empty rectangles take no room and no gap; they sit at the origin.
    if (r.width == 0 || r.height == 0) {
      r.x = r.y = 0;
      continue;
    }
    if (cursorX + r.width + gap > width) {  // next shelf
      shelfY += shelfHeight + gap;
      shelfHeight = 0;
      cursorX = gap;
    }
    // Checked again after the wrap, since a rectangle may be too wide even for an empty shelf.
    if (cursorX + r.width + gap > width || shelfY + r.height + gap > height) return false;
    r.x = cursorX;
    r.y = shelfY;
    cursorX += r.width + gap;
    shelfHeight = std::max(shelfHeight, r.height);
  }
  rects = std::move(placed);
  return true;
}

AtlasSize PackSmallest(std::vector<PackRect>& rects, int gap, int maxSide) {
  AtlasSize best;
  std::vector<PackRect> bestRects;
  for (int width = 64; width <= maxSide; width *= 2) {
    std::vector<PackRect> trial = rects;
    if (!PackShelves(trial, width, maxSide, gap)) continue;
    int used = gap;
    for (const auto& r : trial) used = std::max(used, r.y + r.height + gap);
    // Rounds up to a multiple of 4, so 101 becomes 104.
    const int height = (used + 3) / 4 * 4;
    const int side = std::max(width, height), bestSide = std::max(best.width, best.height);
    // 512 x 300 beats 256 x 600 on the longer side. If side and area both tie, the earlier,
    // narrower sheet stays.
    const bool better = best.width == 0 || side < bestSide ||
                        (side == bestSide && int64_t(width) * height < int64_t(best.width) * best.height);
    if (better) {
      best = {width, height};
      bestRects = std::move(trial);
    }
  }
  if (best.width == 0)
    throw std::runtime_error("glyphs do not fit into a " + std::to_string(maxSide) + " x " + std::to_string(maxSide) +
                             " atlas");
  rects = std::move(bestRects);
  return best;
}

}  // namespace assetgen::fonts
