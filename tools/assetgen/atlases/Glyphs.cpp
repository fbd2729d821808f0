/*
 * Builds characters as distance shapes by joining arcs and polylines of half width `w`, which a
 * caller can place and fill like an icon; a character without a case throws.
 */
#include "Glyphs.h"

#include <stdexcept>
#include <string>

namespace assetgen::atlases::glyphs {

Sdf Character(char c, float w) {
  switch (c) {
    case '1':
      return Polyline({{-0.17f, -0.22f}, {0.05f, -0.4f}, {0.05f, 0.4f}}, w);
    case '2': {
      const Vec2 centre{0.0f, -0.17f};
      const float r = 0.22f;
      // The arc's end point, so the diagonal starts exactly where the bowl stops.
      const Vec2 end = centre + FromAngle(0.55f, r);
      return Union({Arc(centre, r, -kPi * 1.05f, 0.55f, w), Polyline({end, {-0.24f, 0.4f}, {0.26f, 0.4f}}, w)});
    }
    case '3':
      return Union({Arc({-0.01f, -0.2f}, 0.19f, -kPi * 0.95f, kPi * 0.5f, w), Arc({0.0f, 0.18f}, 0.22f, -kPi * 0.5f, kPi * 0.95f, w)});
    case '4':
      return Union({Polyline({{0.1f, 0.4f}, {0.1f, -0.4f}, {-0.27f, 0.16f}, {0.27f, 0.16f}}, w)});
    case 'V':
      return Polyline({{-0.27f, -0.4f}, {0.0f, 0.4f}, {0.27f, -0.4f}}, w);
    case 'S':
      // The arcs join at the origin: -1.5 pi on the upper circle and -0.5 pi on the lower both
      // give (0, 0).
      return Union({Arc({0.0f, -0.2f}, 0.2f, -kPi * 1.5f, -0.35f, w), Arc({0.0f, 0.2f}, 0.2f, -kPi * 0.5f, kPi - 0.35f, w)});
    default:
      throw std::runtime_error(std::string("no stroke glyph for '") + c + "'");
  }
}

}  // namespace assetgen::atlases::glyphs
