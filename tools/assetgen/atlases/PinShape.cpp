/*
 * Builds the pin as a distance field: a smooth curve through a table of half widths is sampled
 * into a polygon, joined with a circle for the head, then grown slightly to round the corners.
 * Sizes are fractions of the height, so the pin scales as a whole.
 */
#include "PinShape.h"

#include <array>

namespace assetgen::atlases {

namespace {
// Half widths along the pin, as fractions of its height.
constexpr std::array<Vec2, 9> kProfile{{{0.08f, 0.12f},
                                        {0.13f, 0.125f},
                                        {0.22f, 0.108f},
                                        {0.37f, 0.072f},
                                        {0.52f, 0.155f},
                                        {0.68f, 0.195f},
                                        {0.84f, 0.168f},
                                        {0.97f, 0.118f},
                                        {1.0f, 0.108f}}};
constexpr float kHeadCentre = 0.13f, kHeadRadius = 0.125f;

float HalfWidth(float t) {
  // Catmull-Rom through the profile, so the outline has no kinks.
  for (size_t i = 0; i + 1 < kProfile.size(); ++i) {
    // x is the place down the pin and must rise from row to row, as the first row reaching t ends
    // the segment.
    if (t > kProfile[i + 1].x) continue;
    // The first and last segments lack an outer neighbour, so the end row stands in for it.
    const float y0 = kProfile[i > 0 ? i - 1 : 0].y, y1 = kProfile[i].y, y2 = kProfile[i + 1].y;
    const float y3 = kProfile[std::min(i + 2, kProfile.size() - 1)].y;
    const float u = (t - kProfile[i].x) / (kProfile[i + 1].x - kProfile[i].x);
    return 0.5f * (2.0f * y1 + (-y0 + y2) * u + (2.0f * y0 - 5.0f * y1 + 4.0f * y2 - y3) * u * u +
                   (-y0 + 3.0f * y1 - 3.0f * y2 + y3) * u * u * u);
  }
  return 0.0f;
}
}  // namespace

Sdf PinSilhouette(Vec2 top, float height) {
  constexpr int kSteps = 40;
  // The outline and head are drawn this much too small because Grow adds it back: at height 100 it
  // is 1.2, so the 19.5 belly is plotted at 18.3.
  const float grow = height * 0.012f;
  std::vector<Vec2> outline;
  // Down the right side from the head's middle, then up the left; the foot is flat.
  for (int i = 0; i <= kSteps; ++i) {
    const float t = kHeadCentre + (1.0f - kHeadCentre) * float(i) / kSteps;
    outline.push_back({top.x + HalfWidth(t) * height - grow, top.y + t * height - (i == kSteps ? grow : 0.0f)});
  }
  for (int i = kSteps; i >= 0; --i) {
    const float t = kHeadCentre + (1.0f - kHeadCentre) * float(i) / kSteps;
    outline.push_back({top.x - HalfWidth(t) * height + grow, top.y + t * height - (i == kSteps ? grow : 0.0f)});
  }
  const Sdf head = Circle({top.x, top.y + kHeadCentre * height}, (kHeadRadius - 0.012f) * height);
  return Grow(Union({Polygon(std::move(outline)), head}), grow);
}

}  // namespace assetgen::atlases
