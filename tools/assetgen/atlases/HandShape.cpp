/*
 * Draws a pointing hand from a few rounded shapes, built in unit space and then moved, scaled and
 * turned about the fingertip, painting from the shadow up to the finger's edge and nail.
 */
#include "HandShape.h"

#include "Effects.h"

namespace assetgen::atlases {

namespace {
Sdf IndexFinger() { return Capsule({0.0f, 0.1f}, {0.0f, 0.52f}, 0.1f); }
Sdf Fist() {
  return Union({RoundedRect({0.15f, 0.76f}, {0.25f, 0.27f}, 0.14f), Circle({0.14f, 0.52f}, 0.1f), Circle({0.31f, 0.56f}, 0.09f),
                Capsule({-0.09f, 0.7f}, {-0.24f, 0.52f}, 0.075f)});
}
}  // namespace

void DrawHand(Picture& picture, Vec2 tip, float size, const Sdf* clip, float tilt) {
  // The finger's capsule starts at y 0.1 with radius 0.1, so its tip is the unit origin. Place
  // puts that on `tip`, and turning about `tip` keeps it there whatever the tilt.
  auto place = [&](Sdf unit) { return Rotate(Place(std::move(unit), tip, size), tip, tilt); };
  const Sdf finger = place(IndexFinger());
  const Sdf fist = place(Fist());
  const Sdf hand = Union({finger, fist});
  const Sdf cuff = place(RoundedRect({0.15f, 1.06f}, {0.23f, 0.07f}, 0.05f));
  const float w = size * 0.03f;
  const Brush inside{.clip = clip};
  const Rgba ink = Rgba(0.13f, 0.17f, 0.28f, 0.9f);

  DropShadow(picture, Union({hand, cuff}), {size * 0.03f, size * 0.04f}, size * 0.06f, Rgba(0, 0, 0, 0.35f), clip);
  // The grown silhouette goes down first; cuff and hand then cover its middle and leave an ink rim
  // `w` wide.
  picture.Fill(Grow(Union({hand, cuff}), w), ink, inside);
  picture.Fill(cuff, Hex(0x3D7BE0), inside);
  picture.Fill(hand, LinearGradient(tip + Vec2{-size * 0.2f, 0}, tip + Vec2{size * 0.45f, 0}, {{0.0f, kWhite}, {1.0f, Hex(0xDCE3EE)}}),
               inside);
  // The finger stands in front of the curled fingers.
  const Sdf fingerEdge = Intersect(Outline(finger, w * 0.5f), Grow(fist, -w));
  picture.Fill(fingerEdge, WithAlpha(ink, 0.55f), inside);
  picture.Fill(place(RoundedRect({0.0f, 0.09f}, {0.055f, 0.05f}, 0.04f)), Rgba(0.55f, 0.6f, 0.72f, 0.35f), inside);
}

}  // namespace assetgen::atlases
