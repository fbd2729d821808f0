#pragma once
// Packs rectangles in rows ("shelves"), tallest first, into the sheet whose
// longer side is shortest (near square, friendly to texture limits); equal
// ones are decided by area.
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct RectSize {
  int w = 0, h = 0;
};

struct PackedRect {
  int x = 0, y = 0, w = 0, h = 0;
};

struct Packing {
  int width = 0, height = 0;
  std::vector<PackedRect> rects;  // in the order of the sizes given
};

// Which sheet widths are tried, from 64 up to the largest side.
enum class SheetWidths { MultiplesOf64, PowersOfTwo };

// `gap` pixels are kept free around every rectangle and at the sheet's
// border; the height is trimmed to what the shelves use (a multiple of 4).
// Empty rectangles take no room and sit at (0, 0). Throws, naming `what`,
// when the rectangles do not fit in maxSide x maxSide.
Packing PackShelves(const std::vector<RectSize>& sizes, int gap, int maxSide, SheetWidths widths,
                    const std::string& what);

// Copies an RGBA8 picture of the rectangle's size into its place on an RGBA8
// sheet `sheetWidth` pixels wide.
void CopyToSheet(std::vector<uint8_t>& sheet, int sheetWidth, const PackedRect& place, const std::vector<uint8_t>& rgba);

}  // namespace assetgen
