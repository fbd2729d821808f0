/*
 * Works on indices sorted by height, so each place lands at its rectangle's input position, and
 * takes the first shelf with room before opening another after the last.
 */
#include "engine/render/ShelfPacker.h"

#include <algorithm>
#include <numeric>

namespace engine {

std::vector<std::optional<glm::ivec2>> PackOnShelves(const std::vector<glm::ivec2>& sizes, int size, int padding) {
  std::vector<std::optional<glm::ivec2>> places(sizes.size());
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), size_t(0));
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].y > sizes[b].y; });
  struct Shelf {
    int y, height, x;
  };
  std::vector<Shelf> shelves;
  int nextY = 0;
  for (size_t i : order) {
    const glm::ivec2 s = sizes[i];
    if (s.x <= 0 || s.y <= 0 || s.x > size || s.y > size) continue;
    Shelf* home = nullptr;
    // With size 10 and padding 1, 6x4, 5x3 and 3x2 land at (0,0), (0,5) and (7,0): the last
    // returns to the first shelf.
    for (Shelf& shelf : shelves)
      if (s.y <= shelf.height && shelf.x + s.x <= size) {
        home = &shelf;
        break;
      }
    if (!home && nextY + s.y <= size) {
      shelves.push_back({nextY, s.y, 0});
      nextY += s.y + padding;
      home = &shelves.back();
    }
    if (!home) continue;
    places[i] = glm::ivec2(home->x, home->y);
    home->x += s.x + padding;
  }
  return places;
}

}  // namespace engine
