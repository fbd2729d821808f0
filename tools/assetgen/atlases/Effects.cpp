/*
 * Each effect is a single fill whose softness or alpha comes from the shape's distance.
 */
#include "Effects.h"

namespace assetgen::atlases {

void DropShadow(Picture& picture, const Sdf& shape, Vec2 offset, float blur, Rgba colour, const Sdf* clip) {
  picture.Fill(Translate(shape, offset), colour, {.softness = blur, .clip = clip});
}

void InnerShadow(Picture& picture, const Sdf& shape, Vec2 offset, float blur, Rgba colour) {
  // Everything outside the shifted shape, blurred, then cut to the shape itself.
  const Sdf shifted = Translate(shape, offset);
  // Negating the distance swaps inside and outside; an offset of {0, 2} leaves a strip along the
  // top edge to shade.
  const Sdf outside = [shifted](Vec2 p) { return -shifted(p); };
  picture.Fill(outside, colour, {.softness = blur, .clip = &shape});
}

void Glow(Picture& picture, const Sdf& shape, float radius, Rgba colour) {
  const Paint falloff = [shape, radius, colour](Vec2 p) {
    // Full strength up to the edge, then a squared fade: halfway through `radius` a quarter of the
    // alpha remains.
    const float t = Clamp01(1.0f - shape(p) / radius);
    return WithAlpha(colour, colour.a * t * t);
  };
  picture.Fill(Grow(shape, radius), falloff);
}

}  // namespace assetgen::atlases
