// Zorb: the visitor from Kepler-22b who comes last. A big green head with
// three glowing eyes and antennae, a knowing smile and a spiked collar on
// violet armour with a core that glows.
#include "Cast.h"
#include "CharacterKit.h"
#include "Curves.h"
#include "Effects.h"

namespace assetgen::atlases::cast {

namespace {

void GlowingEye(Picture& p, Vec2 c, float size) {
  const Sdf white = Ellipse(c, Vec2{5.0f, 4.2f} * size);
  Glow(p, white, 2.5f * size, Hex(0xC8FF4A, 0.5f));
  Part(p, white, RadialGradient(c, 5.0f * size, {{0.0f, Hex(0xFFFDE0)}, {1.0f, Hex(0xE8F79A)}}), 0.8f);
  const Sdf iris = Ellipse(c + Vec2{0.6f, 0.4f} * size, Vec2{2.6f, 3.4f} * size);
  p.Fill(iris, RadialGradient(c, 3.0f * size, {{0.0f, Hex(0xFFE94A)}, {1.0f, Hex(0xE0790A)}}), {.clip = &white});
  p.Fill(Ellipse(c + Vec2{0.6f, 0.4f} * size, Vec2{0.8f, 2.8f} * size), Hex(0x120A04), {.clip = &white});
  p.Fill(Circle(c + Vec2{-1.4f, -1.4f} * size, 0.9f * size), kWhite, {.clip = &white});
  // Heavy lids: a half-closed, confident look.
  p.Fill(Rotate(RoundedRect(c + Vec2{0, -5.2f} * size, Vec2{6.0f, 2.6f} * size, 1.0f), c, 0.0f), Hex(0x3E9E3A), {.clip = &white});
  p.Fill(Capsule(c + Vec2{-5.0f, -2.4f} * size, c + Vec2{5.0f, -2.8f} * size, 0.6f * size), kInk);
}

}  // namespace

void DrawZorb(Picture& p) {
  const Rgba skin = Hex(0x6FD44A), armour = Hex(0x6A3FD0), dark = Hex(0x2A1560);
  const Vec2 head{64, 92};
  // Armour: shoulders, a spiked collar and a glowing core.
  const Sdf body = BustShape({64, 128}, 52, 138);
  Part(p, body, Lit(armour, {64, 150}, 44));
  for (float side : {-1.0f, 1.0f})
    Part(p, Ellipse({64 + side * 40.0f, 144}, {16, 11}), Lit(Shaded(armour, 1.15f), {64 + side * 40, 140}, 14));
  // A high collar flaring out on either side of the chin, edged in green.
  for (float side : {-1.0f, 1.0f}) {
    auto at = [side](float x, float y) { return Vec2{64 + side * x, y}; };
    const Sdf wing = Grow(Polygon({at(10, 140), at(22, 118), at(40, 92), at(44, 110), at(38, 140)}), 1.0f);
    Glow(p, wing, 2.5f, Hex(0x7CFF4F, 0.45f));
    Part(p, wing, LinearGradient(at(12, 140), at(42, 96), {{0.0f, dark}, {1.0f, Shaded(armour, 1.2f)}}));
    p.Fill(Capsule(at(39, 95), at(43, 110), 0.9f), Hex(0x9DFF6A));
  }
  const Vec2 core{64, 158};
  Glow(p, Circle(core, 7), 7, Hex(0x7CFF4F, 0.7f));
  Part(p, Circle(core, 7), RadialGradient(core, 7, {{0.0f, Hex(0xF2FFD8)}, {0.6f, Hex(0x9DFF6A)}, {1.0f, Hex(0x2E9E2A)}}));
  // Antennae with glowing tips.
  for (float side : {-1.0f, 1.0f}) {
    const Vec2 tip = head + Vec2{side * 26.0f, -52};
    p.Fill(TaperedPolyline(QuadraticBezier(head + Vec2{side * 12.0f, -28}, head + Vec2{side * 12.0f, -46}, tip), 2.2f, 1.2f), Shaded(skin, 0.8f));
    Glow(p, Circle(tip, 4), 5, Hex(0xFF5FD2, 0.6f));
    Part(p, Circle(tip, 4.2f), RadialGradient(tip - Vec2{1, 1}, 5, {{0.0f, Hex(0xFFD8F4)}, {1.0f, Hex(0xE0309A)}}), 0.6f);
  }
  // The head: wide at the brow, narrow at the chin.
  const Sdf skull = Union({Ellipse(head + Vec2{0, -6}, {36, 28}), Ellipse(head + Vec2{0, 12}, {22, 22})});
  Part(p, skull, Lit(skin, head + Vec2{0, -4}, 34), 1.0f);
  for (float side : {-1.0f, 1.0f}) p.Fill(Ellipse(head + Vec2{side * 14.0f, 18}, {5, 3}), Rgba(0.2f, 0.5f, 0.9f, 0.25f), {.softness = 1.2f});
  p.Fill(Ellipse(head + Vec2{-14, -24}, {10, 4.5f}), Rgba(1, 1, 1, 0.35f));
  GlowingEye(p, head + Vec2{0, -18}, 1.15f);
  for (float side : {-1.0f, 1.0f}) GlowingEye(p, head + Vec2{side * 17.0f, -1}, 1.25f);
  // A small, very polite, rather knowing smile.
  p.Fill(Arc(head + Vec2{2, 10}, 9.0f, kPi * 0.15f, kPi * 0.75f, 1.1f), kInk);
  p.Fill(Capsule(head + Vec2{10, 16.5f}, head + Vec2{12.5f, 15}, 0.9f), kInk);
}

}  // namespace assetgen::atlases::cast
