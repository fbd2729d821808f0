#pragma once
// Shelf packing of glyph cells into the smallest power-of-two atlas.
#include <vector>

namespace assetgen::fonts {

struct PackRect {
  int width = 0;
  int height = 0;
  int x = 0;  // set by the packer
  int y = 0;
};

struct AtlasSize {
  int width = 0;
  int height = 0;
};

// Places every rect inside width x height, tallest first on left-to-right
// shelves, `gap` pixels apart. Returns false (rects unchanged) if they do not fit.
bool PackShelves(std::vector<PackRect>& rects, int width, int height, int gap);

// Tries every power-of-two width up to maxSide, the height trimmed to what
// the shelves use (a multiple of 4), and keeps the one with the shortest
// longer side, then the smallest area; throws when the rects do not fit
// into maxSide x maxSide.
AtlasSize PackSmallest(std::vector<PackRect>& rects, int gap, int maxSide);

}  // namespace assetgen::fonts
