// Marisol: a diver with her mask pushed up into long dark waves, a teal
// wetsuit and the bubbles she holds her breath for.
#include "Cast.h"
#include "CharacterKit.h"
#include "Curves.h"

namespace assetgen::atlases::cast {

void DrawMarisol(Picture& p) {
  const Rgba skin = Hex(0xD89A6E), hair = Hex(0x3A2016), suit = Hex(0x15A3A0);
  const Vec2 head{64, 100};
  // Long hair behind the shoulders.
  const Sdf waves = Union({Ellipse(head + Vec2{0, 10}, {33, 40}), Circle(head + Vec2{-26, 34}, 12), Circle(head + Vec2{26, 34}, 12)});
  Part(p, waves, Lit(hair, head, 34));
  Part(p, BustShape({64, 130}, 42, 146), Lit(suit, {64, 155}, 36));
  const Sdf bust = BustShape({64, 130}, 42, 146);
  p.Fill(RoundedRect({64, 166}, {50, 8}, 0), Hex(0x123A4A), {.clip = &bust});
  p.Fill(Capsule({64, 140}, {64, 176}, 1.1f), Hex(0xD8E4EA), {.clip = &bust});
  Neck(p, {64, 122}, 7, 14, skin);
  Part(p, RoundedRect({64, 137}, {11, 4}, 3), Hex(0x123A4A), 0.6f);
  Face(p, {.centre = head, .radii = {23, 26}, .skin = skin, .iris = Hex(0x4A2A18), .eyeSize = 1.05f, .eyeHeight = 0.04f});
  // A side-swept fringe.
  Part(p, Union({Ellipse(head + Vec2{-8, -20}, {20, 10}), Ellipse(head + Vec2{12, -22}, {14, 8})}), Lit(hair, head + Vec2{0, -20}, 18));
  // The mask on her forehead: a yellow frame round two panes of glass.
  const Sdf frame = RoundedRect(head + Vec2{0, -27}, {21, 8}, 6);
  Part(p, Capsule(head + Vec2{-24, -22}, head + Vec2{24, -22}, 2.2f), Hex(0x1C2430), 0.5f);
  Part(p, frame, Lit(Hex(0xFFC928), head + Vec2{0, -27}, 20));
  for (float side : {-1.0f, 1.0f}) {
    const Sdf pane = RoundedRect(head + Vec2{side * 9.5f, -27}, {8, 5}, 3.5f);
    p.Fill(pane, VerticalGradient(head.y - 32, head.y - 22, Hex(0xBDF3FF), Hex(0x3AA7D6)));
    p.Fill(Capsule(head + Vec2{side * 9.5f - 5, -29}, head + Vec2{side * 9.5f - 1, -31}, 0.9f), Rgba(1, 1, 1, 0.8f), {.clip = &pane});
    p.Fill(Outline(pane, 0.5f), kInk);
  }
  // A snorkel up the side and bubbles rising.
  Part(p, TaperedPolyline(QuadraticBezier({92, 120}, {100, 100}, {98, 64}), 2.6f, 2.6f), Hex(0xFF7A3D));
  Part(p, RoundedRect({98, 62}, {3.2f, 3}, 1.5f), Hex(0x1C2430), 0.5f);
  for (const auto& [c, r] : {std::pair{Vec2{106, 52}, 4.0f}, std::pair{Vec2{112, 40}, 2.8f}, std::pair{Vec2{103, 32}, 2.0f},
                             std::pair{Vec2{20, 80}, 3.2f}, std::pair{Vec2{14, 92}, 2.2f}}) {
    p.Fill(Outline(Circle(c, r), 0.45f), Rgba(1, 1, 1, 0.9f));
    p.Fill(Circle(c + Vec2{-r * 0.35f, -r * 0.35f}, r * 0.25f), Rgba(1, 1, 1, 0.9f));
  }
  // A sprig of coral in her hand.
  const Rgba coral = Hex(0xFF6F61);
  const Sdf sprig = Union({Capsule({26, 170}, {26, 142}, 2.6f), Capsule({26, 156}, {17, 144}, 2.2f), Capsule({26, 150}, {35, 137}, 2.2f),
                           Capsule({17, 144}, {14, 134}, 1.8f), Capsule({35, 137}, {38, 128}, 1.8f)});
  Part(p, sprig, Lit(coral, {26, 148}, 14), 0.6f);
}

}  // namespace assetgen::atlases::cast
