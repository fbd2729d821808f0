// Pip: ten, two hair buns with pink ribbons, a gold-star T-shirt and a
// lollipop as big as the grin.
#include "Cast.h"
#include "CharacterKit.h"
#include "Icons.h"
#include "Palette.h"

namespace assetgen::atlases::cast {

void DrawPip(Picture& p) {
  const Rgba skin = Hex(0xF9D8BC), hair = Hex(0x23191C), shirt = Hex(0xFFD447), ribbon = Hex(0xFF6FAE);
  const Vec2 head{62, 100};
  Part(p, BustShape({62, 128}, 44, 136), Lit(shirt, {62, 152}, 36));
  Part(p, Ellipse({62, 137}, {10, 5}), Shaded(shirt, 0.8f), 0.6f);
  const Sdf star = Place(icons::RoundStar(), {62, 156}, 22);
  Part(p, star, Lit(Hex(0xFF9A1F), {62, 156}, 11), 0.6f);
  Neck(p, {62, 124}, 7, 12, skin);
  // Buns behind and the hair cap over the head's top.
  for (float side : {-1.0f, 1.0f}) {
    const Vec2 bun{62 + side * 19.0f, 66};
    Part(p, Circle(bun, 10), Lit(hair, bun, 10));
  }
  Part(p, Ellipse(head + Vec2{0, -2}, {28, 29}), Lit(hair, head, 28));
  Face(p, {.centre = head + Vec2{0, 3}, .radii = {25, 24}, .skin = skin, .iris = Hex(0x3A2418), .eyeSize = 1.2f,
           .eyeGap = 0.4f, .eyeHeight = 0.06f, .smile = 1.15f});
  // Straight-cut fringe.
  const Sdf fringe = Intersect(Ellipse(head + Vec2{0, -2}, {27, 28}), RoundedRect({62, 78}, {26, 6}, 3));
  Part(p, Subtract(fringe, Union({Circle({50, 86}, 3.5f), Circle({74, 86}, 3.5f)})), Lit(hair, {62, 78}, 20));
  // A ribbon bow where each bun meets the hair.
  for (float side : {-1.0f, 1.0f}) {
    const Vec2 knot{62 + side * 15.0f, 69};
    const Sdf bow = Union({Polygon({knot, knot + Vec2{-7, -5}, knot + Vec2{-7, 5}}), Polygon({knot, knot + Vec2{7, -5}, knot + Vec2{7, 5}})});
    Part(p, Rotate(bow, knot, side * 0.5f), Lit(ribbon, knot, 8), 0.6f);
    Part(p, Circle(knot, 2.2f), Shaded(ribbon, 0.8f), 0.5f);
  }
  // A gold star sticker on the cheek.
  Part(p, Place(icons::RoundStar(), {81, 112}, 9), palette::kGold, 0.4f);
  // The lollipop.
  const Vec2 lolly{101, 80};
  Part(p, Capsule(lolly, {96, 128}, 1.8f), kWhite, 0.6f);
  const Sdf disc = Circle(lolly, 15);
  Part(p, disc, Hex(0xFFF4FA));
  for (int i = 0; i < 3; ++i) {
    const float turn = float(i) * kTau / 3.0f;
    std::vector<Vec2> spiral;
    for (int k = 0; k <= 20; ++k) {
      const float t = float(k) / 20.0f;
      spiral.push_back(lolly + FromAngle(turn + t * 4.0f, 14.5f * t));
    }
    const Rgba colours[3] = {Hex(0xFF4F8B), Hex(0x4FC3F7), Hex(0x8BD44A)};
    p.Fill(Polyline(spiral, 2.1f), colours[i], {.clip = &disc});
  }
  p.Fill(Ellipse(lolly + Vec2{-5, -6}, {4, 2.5f}), Rgba(1, 1, 1, 0.6f), {.clip = &disc});
  // A hand holding it.
  Part(p, Ellipse({97, 128}, {7, 6}), Lit(skin, {97, 128}, 7));
}

}  // namespace assetgen::atlases::cast
