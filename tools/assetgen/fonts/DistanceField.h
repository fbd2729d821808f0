#pragma once
// Signed distance fields from supersampled glyph coverage.
#include <cstdint>
#include <vector>

namespace assetgen::fonts {

// Exact squared Euclidean distance from every pixel to the nearest pixel
// whose `feature` byte is non-zero (linear time, separable).
std::vector<float> SquaredDistanceTransform(const std::vector<uint8_t>& feature, int width, int height);

// Target-resolution channels of one glyph cell.
struct GlyphChannels {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> fill;      // anti-aliased coverage
  std::vector<uint8_t> outline;   // coverage grown by the outline width
  std::vector<uint8_t> distance;  // 128 at the edge, +127 at `spread` px inside, 0 at `spread` px outside
};

// `coverage` is `factor` times the cell size in each direction (8-bit, >= 128
// counts as inside). Distances are in target pixels.
GlyphChannels BuildGlyphChannels(const std::vector<uint8_t>& coverage, int hiWidth, int hiHeight, int factor,
                                 float spread, float outlineWidth);

}  // namespace assetgen::fonts
