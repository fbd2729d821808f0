// Bruno: a lumberjack from the far north in a red bobble hat, a beard like
// a bear's and a plaid shirt, thumbs up in a blue mitten.
#include "Cast.h"
#include "CharacterKit.h"

namespace assetgen::atlases::cast {

namespace {

// Red and black plaid.
Paint Plaid(Rgba base) {
  return [base](Vec2 q) {
    const bool across = std::fmod(q.y + 200.0f, 12.0f) < 5.0f, along = std::fmod(q.x + 200.0f, 12.0f) < 5.0f;
    const float dark = across && along ? 0.35f : (across || along ? 0.62f : 1.0f);
    const bool thread = std::fmod(q.x + 200.0f, 12.0f) > 9.0f && std::fmod(q.x + 200.0f, 12.0f) < 9.8f;
    return thread ? Hex(0xF2D36B) : Shaded(base, dark);
  };
}

}  // namespace

void DrawBruno(Picture& p) {
  const Rgba skin = Hex(0xF1C09C), beard = Hex(0x8A4B22), hat = Hex(0xD63A2F);
  const Vec2 head{64, 98};
  Part(p, BustShape({64, 130}, 52, 140), Plaid(Hex(0xC8302A)));
  p.Fill(Polygon({{54, 134}, {74, 134}, {64, 152}}), Hex(0xE9E1D2));
  Neck(p, {64, 122}, 10, 12, skin);
  Face(p, {.centre = head, .radii = {26, 27}, .skin = skin, .iris = Hex(0x3A6EA8), .eyeSize = 0.95f, .eyeHeight = -0.05f});
  // The beard round the jaw, the smile cut through it, a moustache above.
  const Sdf beardShape = Union({Ellipse(head + Vec2{0, 18}, {27, 22}), Circle(head + Vec2{-20, 8}, 9), Circle(head + Vec2{20, 8}, 9)});
  const Sdf cheeks = Ellipse(head + Vec2{0, 2}, {19, 15});
  Part(p, Subtract(beardShape, cheeks), Lit(beard, head + Vec2{0, 22}, 26));
  OpenSmile(p, head + Vec2{0, 14}, 8, 6);
  for (float side : {-1.0f, 1.0f})
    Part(p, Rotate(Ellipse(head + Vec2{side * 6.5f, 11}, {7.5f, 3.5f}), head + Vec2{side * 6.5f, 11}, side * 0.25f),
         Lit(beard, head + Vec2{0, 10}, 10), 0.6f);
  // Bobble hat with a folded band.
  const Sdf crown = Intersect(Ellipse(head + Vec2{0, -10}, {28, 30}), RoundedRect(head + Vec2{0, -32}, {30, 22}, 0));
  Part(p, crown, Lit(hat, head + Vec2{0, -24}, 26));
  for (int i = -3; i <= 3; ++i) p.Fill(Capsule(head + Vec2{7.0f * float(i), -38}, head + Vec2{7.5f * float(i), -14}, 0.6f), Shaded(hat, 0.75f), {.clip = &crown});
  Part(p, RoundedRect(head + Vec2{0, -12}, {29, 5.5f}, 5), Lit(Hex(0xF3F0EA), head + Vec2{0, -12}, 20));
  Part(p, Circle(head + Vec2{0, -43}, 7.5f), Lit(Hex(0xFBF8F2), head + Vec2{0, -43}, 8));
  // A mitten giving the thumbs up.
  const Vec2 mitt{22, 146};
  Part(p, Union({RoundedRect(mitt, {11, 12}, 8), Capsule(mitt + Vec2{4, -8}, mitt + Vec2{5, -20}, 4.5f)}), Lit(Hex(0x2F6FD6), mitt, 14));
  Part(p, RoundedRect(mitt + Vec2{0, 14}, {11.5f, 4}, 2), Hex(0xF3F0EA), 0.6f);
  const Sdf mitten = RoundedRect(mitt, {11, 12}, 8);
  p.Fill(RoundedRect(mitt + Vec2{0, 3}, {12, 1.6f}, 0.8f), Hex(0xF3F0EA), {.clip = &mitten});
}

}  // namespace assetgen::atlases::cast
