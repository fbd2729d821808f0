/*
 * Lays out rectangles on shelves at a series of trial widths and keeps the best sheet. PackShelves
 * sorts indexes instead of the sizes, so PackAtWidth can store each place under its original
 * index. CopyToSheet then moves pixels into a place found this way.
 */
#include "common/ShelfPacker.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <optional>
#include <stdexcept>

namespace assetgen {

namespace {
std::optional<Packing> PackAtWidth(const std::vector<RectSize>& sizes, const std::vector<size_t>& order, int width,
                                   int gap, int maxSide) {
  Packing packing;
  packing.width = width;
  packing.rects.resize(sizes.size());
  int x = gap, y = gap, shelfHeight = 0;
  for (size_t i : order) {
    const RectSize s = sizes[i];
    if (s.w == 0 || s.h == 0) {
      packing.rects[i] = {0, 0, s.w, s.h};
      continue;
    }
    // A new shelf is opened only if the current one holds something. With width 64 and gap 2, a 30
    // wide rectangle moves x to 34; a second needs 66 and goes to the next shelf.
    if (x + s.w + gap > width && x > gap) {
      y += shelfHeight + gap;
      x = gap;
      shelfHeight = 0;
    }
    // Fails the whole width when a rectangle is too wide even for an empty shelf, or the shelf
    // runs past maxSide.
    if (x + s.w + gap > width || y + s.h + gap > maxSide) return std::nullopt;
    packing.rects[i] = {x, y, s.w, s.h};
    x += s.w + gap;
    shelfHeight = std::max(shelfHeight, s.h);
  }
  // Rounds up to a multiple of 4, so 45 becomes 48. This can pass maxSide, which is why the caller
  // checks the height again.
  packing.height = (y + shelfHeight + gap + 3) / 4 * 4;
  return packing;
}
}  // namespace

Packing PackShelves(const std::vector<RectSize>& sizes, int gap, int maxSide, SheetWidths widths,
                    const std::string& what) {
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), size_t(0));
  // Tallest first wastes little height within a shelf; the stable sort keeps equal sizes in input
  // order, so the layout is repeatable.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return sizes[a].h != sizes[b].h ? sizes[a].h > sizes[b].h : sizes[a].w > sizes[b].w;
  });
  std::optional<Packing> best;
  for (int width = 64; width <= maxSide; width = widths == SheetWidths::PowersOfTwo ? width * 2 : width + 64) {
    std::optional<Packing> candidate = PackAtWidth(sizes, order, width, gap, maxSide);
    if (!candidate || candidate->height > maxSide) continue;
    if (best) {
      const int side = std::max(candidate->width, candidate->height), bestSide = std::max(best->width, best->height);
      const long long area = (long long)candidate->width * candidate->height;
      const long long bestArea = (long long)best->width * best->height;
      // On a full tie the earlier, narrower sheet stays.
      if (side > bestSide || (side == bestSide && area >= bestArea)) continue;
    }
    best = std::move(candidate);
  }
  if (!best)
    throw std::runtime_error(what + " do not fit into a " + std::to_string(maxSide) + " x " + std::to_string(maxSide) +
                             " sheet");
  return std::move(*best);
}

void CopyToSheet(std::vector<uint8_t>& sheet, int sheetWidth, const PackedRect& place, const std::vector<uint8_t>& rgba) {
  if (place.w == 0 || place.h == 0) return;  // blank glyphs have no pixels
  const size_t rowBytes = size_t(place.w) * 4;
  // Rows are copied singly because the sheet's rows are longer than the picture's; the place must
  // lie within the sheet.
  for (int row = 0; row < place.h; ++row)
    std::memcpy(&sheet[(size_t(place.y + row) * size_t(sheetWidth) + size_t(place.x)) * 4], &rgba[size_t(row) * rowBytes],
                rowBytes);
}

}  // namespace assetgen
