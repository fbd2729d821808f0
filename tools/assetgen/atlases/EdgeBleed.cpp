/*
 * Grows colour outwards from the visible pixels one ring per pass, averaging known neighbours,
 * diagonals included, and never writing alpha.
 */
#include "EdgeBleed.h"

namespace assetgen::atlases {

void BleedEdges(std::vector<uint8_t>& rgba, int width, int height, int passes) {
  // 1 where the pixel has a colour of its own or one already spread to it.
  std::vector<uint8_t> known(size_t(width) * size_t(height));
  for (size_t i = 0; i < known.size(); ++i) known[i] = rgba[i * 4 + 3] > 0;
  std::vector<size_t> filled;
  for (int pass = 0; pass < passes; ++pass) {
    filled.clear();
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const size_t i = size_t(y) * size_t(width) + size_t(x);
        if (known[i]) continue;
        int sum[3] = {0, 0, 0}, count = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
            const size_t n = size_t(ny) * size_t(width) + size_t(nx);
            if (!known[n]) continue;
            for (int c = 0; c < 3; ++c) sum[c] += rgba[n * 4 + size_t(c)];
            ++count;
          }
        }
        if (count == 0) continue;
        for (int c = 0; c < 3; ++c) rgba[i * 4 + size_t(c)] = uint8_t(sum[c] / count);
        // Marked as known only after the whole pass; otherwise colour would run on along the scan
        // direction within a single pass.
        filled.push_back(i);
      }
    }
    // Nothing left to reach, or a wholly transparent picture with no colour to spread.
    if (filled.empty()) break;
    for (size_t i : filled) known[i] = 1;
  }
}

}  // namespace assetgen::atlases
