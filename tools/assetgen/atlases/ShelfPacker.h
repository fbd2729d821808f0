#pragma once
// Packs rectangles in rows ("shelves"), tallest first, and picks the sheet
// width that wastes the least area.
#include <vector>

namespace assetgen::atlases {

struct PackedRect {
  int x = 0, y = 0, w = 0, h = 0;
};

struct Packing {
  int width = 0, height = 0;
  std::vector<PackedRect> rects;  // in the order of the sizes given
};

struct RectSize {
  int w = 0, h = 0;
};

// `padding` pixels are kept free around every rectangle and at the sheet's
// border. Throws when the rectangles do not fit in maxSide x maxSide.
Packing PackShelves(const std::vector<RectSize>& sizes, int padding, int maxSide);

}  // namespace assetgen::atlases
