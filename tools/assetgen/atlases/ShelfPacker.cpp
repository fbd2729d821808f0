/*
 * Lays rectangles out in rows, tallest first, at a series of sheet widths and keeps the sheet
 * whose longer side is shortest. Only indices are sorted, so each result lands at its rectangle's
 * input position.
 */
#include "ShelfPacker.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace assetgen::atlases {

namespace {
Packing PackAtWidth(const std::vector<RectSize>& sizes, const std::vector<size_t>& order, int width, int padding) {
  Packing packing;
  packing.width = width;
  packing.rects.resize(sizes.size());
  int x = padding, y = padding, shelfHeight = 0;
  for (size_t i : order) {
    const RectSize s = sizes[i];
    // The second test keeps a shelf's first rectangle from opening another shelf. At width 64 and
    // padding 2, a second 30-wide rectangle would need 34 + 30 + 2 = 66, so it wraps.
    if (x + s.w + padding > width && x > padding) {
      y += shelfHeight + padding;
      x = padding;
      shelfHeight = 0;
    }
    packing.rects[i] = {x, y, s.w, s.h};
    x += s.w + padding;
    shelfHeight = std::max(shelfHeight, s.h);
  }
  // Rounds the height up to a multiple of 4: 50 becomes 52.
  packing.height = (y + shelfHeight + padding + 3) / 4 * 4;
  return packing;
}
}  // namespace

Packing PackShelves(const std::vector<RectSize>& sizes, int padding, int maxSide) {
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), size_t(0));
  // Stable, so equal sizes keep their input order and the layout is repeatable.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return sizes[a].h != sizes[b].h ? sizes[a].h > sizes[b].h : sizes[a].w > sizes[b].w;
  });
  int widest = 0;
  for (const auto& s : sizes) widest = std::max(widest, s.w);
  const int minWidth = widest + 2 * padding;

  // The sheet with the shortest longer side wins (near square, friendly to
  // texture limits); equal ones are decided by area.
  Packing best;
  bool found = false;
  // Starts at the first multiple of 64 that holds the widest rectangle with its padding: 100 wide
  // with padding 2 starts at 128.
  for (int width = (minWidth + 63) / 64 * 64; width <= maxSide; width += 64) {
    Packing candidate = PackAtWidth(sizes, order, width, padding);
    if (candidate.height > maxSide) continue;
    const int side = std::max(candidate.width, candidate.height), bestSide = std::max(best.width, best.height);
    const long long area = (long long)candidate.width * candidate.height, bestArea = (long long)best.width * best.height;
    if (!found || side < bestSide || (side == bestSide && area < bestArea)) {
      best = std::move(candidate);
      found = true;
    }
  }
  if (!found) throw std::runtime_error("atlas elements do not fit in " + std::to_string(maxSide) + " pixels");
  return best;
}

}  // namespace assetgen::atlases
