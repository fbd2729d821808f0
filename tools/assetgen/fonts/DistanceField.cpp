/*
 * Turns high-resolution glyph coverage into fill, outline and distance channels at the target
 * size. BuildGlyphChannels splits the coverage into inside and outside masks, runs
 * SquaredDistanceTransform on both and averages the signed distance over each block of samples.
 * The transform works in two passes of Transform1D, columns first and then rows, the second
 * building on the results of the first.
 */
#include "fonts/DistanceField.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen::fonts {

namespace {
// Marks pixels with no feature found yet. It is so large that adding a squared pixel offset does
// not change it in float, so a line without features stays at kFar.
constexpr float kFar = 1e20f;

// Lower envelope of parabolas over one line (Felzenszwalb and Huttenlocher).
void Transform1D(const float* f, int n, float* d, int* v, float* z) {
  // v lists the positions whose parabolas form the envelope, and v[k] is the lowest from z[k] to
  // z[k + 1]; z therefore needs n + 1 entries.
  int k = 0;
  v[0] = 0;
  z[0] = -kFar;
  z[1] = kFar;
  for (int q = 1; q < n; ++q) {
    // s is where the new parabola meets the last one and becomes the lower: for equal heights at 0
    // and 4 it is 16 / 8 = 2.
    float s = ((f[q] + float(q) * q) - (f[v[k]] + float(v[k]) * v[k])) / (2.0f * q - 2.0f * v[k]);
    // Meeting before the last parabola's range begins means that one is hidden entirely, so it is
    // removed and the one before it tried.
    while (s <= z[k]) {
      --k;
      s = ((f[q] + float(q) * q) - (f[v[k]] + float(v[k]) * v[k])) / (2.0f * q - 2.0f * v[k]);
    }
    ++k;
    v[k] = q;
    z[k] = s;
    z[k + 1] = kFar;
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (z[k + 1] < q) ++k;
    const float dq = float(q - v[k]);
    d[q] = dq * dq + f[v[k]];
  }
}

uint8_t ToByte(float unit) { return uint8_t(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

std::vector<float> SquaredDistanceTransform(const std::vector<uint8_t>& feature, int width, int height) {
  if (width <= 0 || height <= 0 || feature.size() != size_t(width) * height)
    throw std::invalid_argument("SquaredDistanceTransform: bad image size");
  std::vector<float> grid(feature.size());
  for (size_t i = 0; i < feature.size(); ++i) grid[i] = feature[i] ? 0.0f : kFar;

  const int longest = std::max(width, height);
  // Sized for the longer side so that both passes share the buffers.
  std::vector<float> f(longest), d(longest), z(longest + 1);
  std::vector<int> v(longest);
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) f[y] = grid[size_t(y) * width + x];
    Transform1D(f.data(), height, d.data(), v.data(), z.data());
    for (int y = 0; y < height; ++y) grid[size_t(y) * width + x] = d[y];
  }
  // The column distances serve as starting heights: 3 pixels down and 4 across give 9 + 16 = 25.
  for (int y = 0; y < height; ++y) {
    float* row = &grid[size_t(y) * width];
    std::copy(row, row + width, f.begin());
    Transform1D(f.data(), width, d.data(), v.data(), z.data());
    std::copy(d.begin(), d.begin() + width, row);
  }
  return grid;
}

GlyphChannels BuildGlyphChannels(const std::vector<uint8_t>& coverage, int hiWidth, int hiHeight, int factor,
                                 float spread, float outlineWidth) {
  if (factor <= 0 || hiWidth % factor || hiHeight % factor)
    throw std::invalid_argument("BuildGlyphChannels: size is not a multiple of the factor");
  GlyphChannels out;
  out.width = hiWidth / factor;
  out.height = hiHeight / factor;
  const size_t cells = size_t(out.width) * out.height;
  out.fill.assign(cells, 0);
  out.outline.assign(cells, 0);
  out.distance.assign(cells, 0);

  std::vector<uint8_t> inside(coverage.size()), outside(coverage.size());
  for (size_t i = 0; i < coverage.size(); ++i) {
    inside[i] = coverage[i] >= 128;
    outside[i] = !inside[i];
  }
  // Both masks have the length of `coverage`, so these calls also reject one that does not match
  // the given size before the loops below index it.
  const auto toInside = SquaredDistanceTransform(inside, hiWidth, hiHeight);
  const auto toOutside = SquaredDistanceTransform(outside, hiWidth, hiHeight);

  // Beyond the spread the value saturates, so clamp before averaging.
  const float limit = (spread + 1.0f) * factor;
  const float samples = float(factor) * factor;
  for (int cy = 0; cy < out.height; ++cy) {
    for (int cx = 0; cx < out.width; ++cx) {
      float distanceSum = 0.0f;
      int coverageSum = 0;
      for (int sy = 0; sy < factor; ++sy) {
        const size_t row = size_t(cy * factor + sy) * hiWidth;
        for (int sx = 0; sx < factor; ++sx) {
          const size_t i = row + cx * factor + sx;
          // Pixel centres: the edge lies half a pixel beyond the last inside pixel.
          const float signedDistance =
              inside[i] ? std::sqrt(toOutside[i]) - 0.5f : 0.5f - std::sqrt(toInside[i]);
          // A glyph with no inside pixel has a distance near sqrt(kFar); the clamp turns it into
          // -limit, and the cell ends up empty.
          distanceSum += std::clamp(signedDistance, -limit, limit);
          coverageSum += coverage[i];
        }
      }
      // The first division averages, the second converts to target pixels: with factor 4, a sum of
      // 32 over 16 samples is 2 fine pixels, or 0.5.
      const float distance = distanceSum / samples / factor;  // in target pixels, positive inside
      const size_t cell = size_t(cy) * out.width + cx;
      out.fill[cell] = uint8_t(std::lround(coverageSum / samples));
      // Reaches half strength at outlineWidth outside the glyph edge, with a ramp one target pixel
      // wide.
      out.outline[cell] = ToByte(distance + outlineWidth + 0.5f);
      // With spread 4, a distance of 2 gives 128 + 63.5, stored as 192. The spread is a divisor
      // and must not be zero.
      out.distance[cell] = uint8_t(std::lround(std::clamp(128.0f + distance / spread * 127.0f, 0.0f, 255.0f)));
    }
  }
  return out;
}

}  // namespace assetgen::fonts
