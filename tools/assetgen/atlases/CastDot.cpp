// Dot: seventy-one, curls set every Friday, round glasses, a lilac cardigan
// and a ball of wool she never puts down.
#include "Cast.h"
#include "CharacterKit.h"
#include "Curves.h"

namespace assetgen::atlases::cast {

void DrawDot(Picture& p) {
  const Rgba skin = Hex(0xF6CBAE), hair = Hex(0xE4E2EC), cardigan = Hex(0x9A7BD4), blouse = Hex(0xFFF6EA);
  const Vec2 head{64, 98};
  // Cardigan over a blouse with a round collar, and a string of pearls.
  Part(p, BustShape({64, 128}, 47, 142), Lit(cardigan, {64, 150}, 40));
  Part(p, Polygon({{50, 136}, {78, 136}, {64, 174}}), blouse);
  for (float side : {-1.0f, 1.0f}) Part(p, Ellipse({64 + side * 9.5f, 139}, {10, 6}), blouse, 0.6f);
  for (int i = 0; i < 9; ++i) {
    const float t = float(i) / 8.0f, x = 52 + 24 * t, y = 141 + 7 * std::sin(kPi * t);
    Part(p, Circle({x, y}, 1.7f), RadialGradient({x - 0.5f, y - 0.6f}, 2.0f, {{0.0f, kWhite}, {1.0f, Hex(0xD9D2E6)}}), 0.4f);
  }
  for (float y : {152.0f, 162.0f}) Part(p, Circle({58, y}, 1.6f), Hex(0xF3E3B5), 0.4f);
  Neck(p, {64, 122}, 8, 14, skin);
  // Curls behind the head, then a bun on top.
  std::vector<Sdf> curls;
  for (int i = 0; i <= 8; ++i) {
    const float a = kPi * (1.05f + 0.9f * float(i) / 8.0f);
    curls.push_back(Circle(head + Vec2{std::cos(a) * 27.0f, std::sin(a) * 27.0f + 4.0f}, 9.5f));
  }
  const Sdf curlCloud = Union(curls);
  Part(p, curlCloud, Lit(hair, head - Vec2{0, 18}, 30));
  Part(p, Circle({64, 62}, 12), Lit(hair, {64, 62}, 12));
  Face(p, {.centre = head, .radii = {24, 26}, .skin = skin, .iris = Hex(0x4B6FA8), .eyeSize = 0.95f, .eyeHeight = 0.02f});
  // A fringe of curls over the forehead.
  std::vector<Sdf> fringe;
  for (int i = 0; i < 5; ++i) fringe.push_back(Circle({48.0f + 8.0f * float(i), 76.0f + (i % 2) * 1.5f}, 6.0f));
  Part(p, Union(fringe), Lit(hair, {64, 74}, 20));
  // Round glasses on a chain.
  for (float side : {-1.0f, 1.0f}) {
    const Vec2 lens{64 + side * 10.5f, 99};
    p.Fill(Circle(lens, 7.2f), Rgba(0.85f, 0.93f, 1.0f, 0.22f));
    p.Fill(Outline(Circle(lens, 7.2f), 0.9f), Hex(0xB2792C));
  }
  p.Fill(Arc({64, 101}, 3.6f, -kPi * 0.85f, -kPi * 0.15f, 0.8f), Hex(0xB2792C));
  // Wool and needles in front.
  const Vec2 wool{28, 152};
  Part(p, Circle(wool, 13), Lit(Hex(0xF06A8E), wool, 13));
  const Sdf woolDisc = Circle(wool, 13);
  for (int i = 0; i < 4; ++i)
    p.Fill(Arc(wool + Vec2{-6.0f + 4.0f * float(i), 0}, 11.0f, -kPi * 0.45f, kPi * 0.45f, 0.55f), Hex(0xB83A62, 0.8f),
           {.clip = &woolDisc});
  Part(p, Capsule({14, 132}, {44, 166}, 1.5f), Hex(0xC9CED8), 0.5f);
  Part(p, Capsule({42, 132}, {16, 168}, 1.5f), Hex(0xC9CED8), 0.5f);
  for (const Vec2& knob : {Vec2{14, 132}, Vec2{42, 132}}) Part(p, Circle(knob, 2.4f), Hex(0xF4C542), 0.5f);
  p.Fill(TaperedPolyline(QuadraticBezier(wool + Vec2{10, -6}, {52, 128}, {76, 160}), 0.8f, 0.8f), Hex(0xF06A8E));
}

}  // namespace assetgen::atlases::cast
