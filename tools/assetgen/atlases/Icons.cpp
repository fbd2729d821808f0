/*
 * Builds each pictogram as a distance function, negative inside, by joining, cutting and growing
 * simple shapes. Nothing is painted here: the caller places the result and fills it, so holes are
 * cut out of the shape and show whatever lies behind. Parts that should look like one piece
 * overlap, since a bare touch could leave a visible seam.
 */
#include "Icons.h"

#include "Curves.h"

#include <cmath>

namespace assetgen::atlases::icons {

Sdf Gear() {
  std::vector<Sdf> parts{Circle({0, 0}, 0.3f)};
  // Eight teeth, 45 degrees apart. Each reaches from 0.25 to 0.45 off the centre and so is rooted
  // in the disc of radius 0.3.
  for (int i = 0; i < 8; ++i) {
    const Sdf tooth = RoundedRect({0.0f, -0.35f}, {0.1f, 0.1f}, 0.035f);
    parts.push_back(Rotate(tooth, {0, 0}, float(i) * kPi / 4.0f));
  }
  return Subtract(Union(std::move(parts)), Circle({0, 0}, 0.13f));
}

Sdf QuestionMark() {
  const float r = 0.17f, hw = 0.075f;
  const Vec2 c{0.0f, -0.16f};
  // Where the arc stops and the stem begins.
  const Vec2 end = c + FromAngle(kPi * 0.3f, r);
  return Union({Arc(c, r, -kPi, kPi * 0.3f, hw), Polyline({end, {0.0f, 0.08f}, {0.0f, 0.13f}}, hw),
                Circle({0.0f, 0.33f}, 0.085f)});
}

Sdf BackArrow() {
  const float hw = 0.085f;
  return Union({Polyline({{0.3f, 0.0f}, {-0.22f, 0.0f}}, hw), Polyline({{-0.02f, -0.24f}, {-0.27f, 0.0f}, {-0.02f, 0.24f}}, hw)});
}

Sdf Pause() {
  return Union({RoundedRect({-0.13f, 0.0f}, {0.08f, 0.27f}, 0.05f), RoundedRect({0.13f, 0.0f}, {0.08f, 0.27f}, 0.05f)});
}

// Growing the triangle rounds its corners and adds 0.05 on each side.
Sdf Play() { return Grow(Polygon({{-0.15f, -0.24f}, {0.27f, 0.0f}, {-0.15f, 0.24f}}), 0.05f); }

Sdf Home() {
  const Sdf house = Grow(Polygon({{0.0f, -0.32f}, {0.34f, -0.02f}, {0.22f, -0.02f}, {0.22f, 0.3f}, {-0.22f, 0.3f},
                                  {-0.22f, -0.02f}, {-0.34f, -0.02f}}),
                         0.03f);
  // The door reaches down to 0.34, just past the grown house's base at 0.33, so it is open at the
  // bottom.
  return Subtract(house, RoundedRect({0.0f, 0.2f}, {0.075f, 0.14f}, 0.04f));
}

Sdf Replay() {
  const float r = 0.24f;
  // The ring leaves 0.9 + 0.75 = 1.65 radians open at the top, part of which the arrowhead fills.
  const float from = -kPi / 2.0f + 0.9f, to = -kPi / 2.0f + 2.0f * kPi - 0.75f;
  // `along` is the tangent at the ring's end. The head is 0.23 long with its tip 0.2 ahead, so it
  // overlaps the stroke by 0.03.
  const Vec2 end = FromAngle(to, r), along = FromAngle(to + kPi / 2.0f);
  return Union({Arc({0, 0}, r, from, to, 0.075f), ArrowHead(end + along * 0.2f, along, 0.23f, 0.18f)});
}

Sdf ChevronLeft() { return Polyline({{0.1f, -0.26f}, {-0.14f, 0.0f}, {0.1f, 0.26f}}, 0.095f); }

Sdf ChevronRight() { return MirrorX(ChevronLeft(), 0.0f); }

Sdf RoundStar() { return Grow(Star({0.0f, 0.03f}, 0.42f, 0.18f, 5), 0.045f); }

Sdf SpeechBubble() {
  const Sdf bubble = Union({RoundedRect({0.0f, -0.06f}, {0.36f, 0.25f}, 0.14f),
                            Grow(Polygon({{-0.16f, 0.1f}, {0.04f, 0.12f}, {-0.22f, 0.34f}}), 0.02f)});
  return Subtract(bubble, Union({Circle({-0.17f, -0.06f}, 0.055f), Circle({0.0f, -0.06f}, 0.055f), Circle({0.17f, -0.06f}, 0.055f)}));
}

Sdf Friends() {
  const Sdf back = Union({Circle({0.15f, -0.16f}, 0.12f),
                          Intersect(Ellipse({0.17f, 0.24f}, {0.22f, 0.24f}), RoundedRect({0.17f, 0.16f}, {0.3f, 0.14f}, 0.0f))});
  const Sdf front = Union({Circle({-0.1f, -0.1f}, 0.14f),
                           Intersect(Ellipse({-0.1f, 0.33f}, {0.26f, 0.28f}), RoundedRect({-0.1f, 0.22f}, {0.3f, 0.14f}, 0.0f))});
  // A gap around the front figure keeps the two apart.
  return Union({Subtract(back, Grow(front, 0.05f)), front});
}

Sdf Envelope() {
  const Sdf paper = RoundedRect({0, 0}, {0.36f, 0.25f}, 0.06f);
  return Subtract(paper, Polyline({{-0.3f, -0.18f}, {0.0f, 0.05f}, {0.3f, -0.18f}}, 0.04f));
}

Sdf Crown() {
  const Sdf body = Grow(Polygon({{-0.34f, 0.22f}, {-0.38f, -0.16f}, {-0.17f, 0.02f}, {0.0f, -0.26f}, {0.17f, 0.02f},
                                 {0.38f, -0.16f}, {0.34f, 0.22f}}),
                        0.02f);
  return Union({body, RoundedRect({0.0f, 0.3f}, {0.34f, 0.05f}, 0.03f), Circle({-0.38f, -0.2f}, 0.055f),
                Circle({0.0f, -0.31f}, 0.06f), Circle({0.38f, -0.2f}, 0.055f)});
}

// Gives one of two shapes meant to be filled in turn: the whole cloth with its pole, or the dark
// squares to lay over it. The cloth is 5 x 3 cells of 0.12, from (-0.2, -0.34) to (0.4, 0.02).
Sdf ChequeredFlag(bool darkSquares) {
  const Vec2 topLeft{-0.2f, -0.34f};
  const float cell = 0.12f;
  const Sdf flag = RoundedRect({topLeft.x + 2.5f * cell, topLeft.y + 1.5f * cell}, {2.5f * cell, 1.5f * cell}, 0.02f);
  // A slight wave: the flag's rows bend with x.
  const Sdf waved = [flag](Vec2 p) { return flag({p.x, p.y - 0.03f * std::sin((p.x + 0.2f) * 9.0f)}); };
  if (darkSquares) {
    const Sdf squares = [topLeft, cell](Vec2 p) {
      const float wave = 0.03f * std::sin((p.x + 0.2f) * 9.0f);
      const float u = (p.x - topLeft.x) / cell, v = (p.y - wave - topLeft.y) / cell;
      // Comparing with 0 rather than 1 matters left of or above the flag, where the sum can be
      // negative and an odd one gives -1. The top left cell (0 + 0) is light, its neighbour (1 +
      // 0) dark.
      const bool dark = (int(std::floor(u)) + int(std::floor(v))) % 2 != 0;
      // Distance to the cell's nearest border, signed by the cell's colour.
      const float fu = u - std::floor(u), fv = v - std::floor(v);
      const float edge = std::min({fu, 1.0f - fu, fv, 1.0f - fv}) * cell;
      return dark ? -edge : edge;
    };
    // The pattern goes on without end, so the cloth has to bound it.
    return Intersect(waved, squares);
  }
  return Union({waved, Capsule({-0.26f, -0.38f}, {-0.26f, 0.4f}, 0.045f)});
}

Sdf SadFace() {
  // The mouth is the top part of a circle centred below it, highest in the middle at y 0.13, with
  // its ends lower at about 0.21: a frown.
  const Sdf face = Subtract(Circle({0, 0}, 0.4f), Union({Circle({-0.14f, -0.1f}, 0.06f), Circle({0.14f, -0.1f}, 0.06f),
                                                          Arc({0.0f, 0.3f}, 0.17f, -kPi * 0.82f, -kPi * 0.18f, 0.045f)}));
  return face;
}

Sdf Dot(float radius) { return Circle({0, 0}, radius); }

}  // namespace assetgen::atlases::icons
