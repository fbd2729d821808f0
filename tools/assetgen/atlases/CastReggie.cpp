// Sir Reginald: a grand white moustache, a monocle on a gold chain, a tweed
// jacket with a tartan bow tie and a silk hanky in the pocket.
#include "Cast.h"
#include "CharacterKit.h"

namespace assetgen::atlases::cast {

namespace {

Paint Tartan() {
  return [](Vec2 q) {
    const float u = std::fmod(q.x + q.y + 400.0f, 6.0f), v = std::fmod(q.x - q.y + 400.0f, 6.0f);
    Rgba c = Hex(0x1F6B3A);
    if (u < 2.0f) c = Mix(c, Hex(0x1A2E6E), 0.6f);
    if (v < 2.0f) c = Mix(c, Hex(0xC8202A), 0.55f);
    if (u > 4.6f && u < 5.0f) c = Hex(0xF2D36B);
    return c;
  };
}

}  // namespace

void DrawReggie(Picture& p) {
  const Rgba skin = Hex(0xF4C7AA), whiteHair = Hex(0xF2F0EC), tweed = Hex(0x8A6A45);
  const Vec2 head{64, 98};
  const Sdf jacket = BustShape({64, 130}, 49, 142);
  Part(p, jacket, Lit(tweed, {64, 152}, 40));
  for (int i = 0; i < 14; ++i)
    p.Fill(Capsule({8.0f + 8.0f * float(i), 130}, {8.0f + 8.0f * float(i) - 10, 176}, 0.35f), Rgba(0.3f, 0.2f, 0.1f, 0.35f), {.clip = &jacket});
  Part(p, Polygon({{48, 134}, {80, 134}, {64, 176}}), Hex(0xFBFBF7));
  for (float side : {-1.0f, 1.0f})
    Part(p, Polygon({{64 + side * 16.0f, 134}, {64 + side * 5.0f, 160}, {64 + side * 22.0f, 170}, {64 + side * 24.0f, 140}}),
         Lit(Shaded(tweed, 0.85f), {64 + side * 16, 150}, 12), 0.6f);
  // Tartan bow tie and a red silk hanky.
  const Sdf bow = Union({Polygon({{64, 140}, {51, 133}, {51, 147}}), Polygon({{64, 140}, {77, 133}, {77, 147}})});
  Part(p, bow, Tartan(), 0.7f);
  Part(p, RoundedRect({64, 140}, {3.5f, 3.5f}, 1.5f), Hex(0x1F6B3A), 0.5f);
  // The hanky: three silk points above the pocket.
  Part(p, Union({Ellipse({94, 150}, {3, 5}), Ellipse({98.5f, 149}, {3, 6}), Ellipse({103, 150}, {3, 5})}), Lit(Hex(0xE03A4A), {98, 148}, 6), 0.5f);
  Part(p, RoundedRect({98, 154}, {8, 1.3f}, 0.6f), Shaded(tweed, 0.6f), 0.3f);
  Neck(p, {64, 122}, 9, 12, skin);
  // White hair round the sides, a shiny crown.
  for (float side : {-1.0f, 1.0f}) Part(p, Ellipse(head + Vec2{side * 23.0f, -4}, {8, 14}), Lit(whiteHair, head + Vec2{side * 23, -8}, 12));
  Face(p, {.centre = head, .radii = {24, 28}, .skin = skin, .iris = Hex(0x5A7A3A), .eyeSize = 0.9f, .eyeHeight = -0.04f, .smile = 0.8f});
  p.Fill(Ellipse(head + Vec2{-8, -20}, {7, 3.5f}), Rgba(1, 1, 1, 0.45f));
  p.Fill(Ellipse(head + Vec2{1, 6}, {4.2f, 3.4f}), Hex(0xE88A86, 0.8f));
  // The handlebar moustache.
  for (float side : {-1.0f, 1.0f}) {
    const Vec2 root = head + Vec2{side * 1.0f, 10};
    const Sdf half = Union({Ellipse(root + Vec2{side * 8, 1}, {10, 4.5f}), Circle(root + Vec2{side * 18, -3}, 3.0f)});
    Part(p, half, Lit(whiteHair, root + Vec2{side * 8, 0}, 10), 0.7f);
  }
  // The monocle and its chain.
  const Vec2 lens = head + Vec2{10, 0.5f};
  p.Fill(Circle(lens, 7.5f), Rgba(0.85f, 0.95f, 1.0f, 0.25f));
  p.Fill(Outline(Circle(lens, 7.5f), 1.0f), Hex(0xD9A431));
  p.Fill(Capsule(lens + Vec2{4, -4}, lens + Vec2{1.5f, -5.5f}, 0.8f), Rgba(1, 1, 1, 0.8f));
  std::vector<Vec2> chain;
  for (int i = 0; i <= 12; ++i) {
    const float t = float(i) / 12.0f;
    chain.push_back(lens + Vec2{7.0f + 16.0f * t, 5.0f + 40.0f * t * t});
  }
  p.Fill(Polyline(chain, 0.6f), Hex(0xD9A431));
}

}  // namespace assetgen::atlases::cast
