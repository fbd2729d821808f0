/*
 * Supplies the building blocks of a lane picture and fixes their layering. DrawCard comes first
 * and returns the shape that later parts clip to; Card::Frame comes last and covers the rim.
 * LaneView::At turns lane coordinates into picture points, and DrawLane builds its boards, gutters
 * and markings from it, so objects placed through the same view line up with them.
 */
#include "HelpScene.h"

#include "Curves.h"
#include "Effects.h"
#include "Palette.h"
#include "PinShape.h"

namespace assetgen::atlases::help {

Card DrawCard(Picture& p) {
  const Vec2 size = p.size();
  // The 2 point inset leaves room for the shadow: a 110 x 90 picture gets a card from (2, 2) to
  // (108, 88).
  Card card{RoundedRect(p.centre(), size * 0.5f - Vec2{2.0f, 2.0f}, 9.0f)};
  DropShadow(p, card.shape, {0, 1}, 2.0f, Rgba(0, 0, 0, 0.35f));
  p.Fill(card.shape, VerticalGradient(0, size.y, Hex(0x35578F), Hex(0x1C3466)));
  return card;
}

void Card::Frame(Picture& p) const {
  p.Fill(Outline(Grow(shape, -0.9f), 0.9f), VerticalGradient(0, p.size().y, Hex(0xE8F1FF), Hex(0xA7C3EC)));
  p.Fill(Outline(shape, 0.4f), WithAlpha(Hex(0x0E1A36), 0.9f));
}

// Depth runs from 0 to 1 with `along` but ahead of it: 0.5 gives 0.5 * 1.175 = 0.5875. Width and
// height both follow the same depth, so a line of constant `across` stays straight on the picture;
// the four-cornered quads and straight board seams in DrawLane rely on that.
Vec2 LaneView::At(float across, float along) const {
  // Farther parts shrink faster than linearly, as in a view along the lane.
  const float depth = along * (1.35f - 0.35f * along);
  const float half = bottomHalf + (topHalf - bottomHalf) * depth;
  return {cx + across * half, bottomY + (topY - bottomY) * depth};
}

void DrawLane(Picture& p, const LaneView& lane, const Sdf& clip) {
  using namespace palette;
  const Brush inside{.clip = &clip};
  // `grow` is in lane units, so the gutters narrow with distance as the boards do: 0.22 is 7
  // points where the half width is 32, but 1.9 where it is 8.5.
  auto quad = [&](float a0, float a1, float grow) {
    return Polygon({lane.At(a0 - grow, 1), lane.At(a1 + grow, 1), lane.At(a1 + grow, 0), lane.At(a0 - grow, 0)});
  };
  // The back wall behind the pins, gutters, then the boards.
  const Vec2 size = p.size();
  // Twice as wide as the picture; the card's clip trims it.
  const Sdf wall = RoundedRect({size.x * 0.5f, lane.topY * 0.5f}, {size.x, lane.topY * 0.5f}, 0.0f);
  p.Fill(wall, VerticalGradient(0.0f, lane.topY, Hex(0x10203F), Hex(0x1E355F)), inside);
  p.Fill(Capsule({0.0f, lane.topY}, {size.x, lane.topY}, 0.35f), Rgba(0.7f, 0.82f, 1.0f, 0.35f), inside);
  p.Fill(quad(-1, 1, 0.22f), VerticalGradient(lane.topY, lane.bottomY, Hex(0x4A5468), Hex(0x687389)), inside);
  const Sdf boards = quad(-1, 1, 0.0f);
  p.Fill(boards, VerticalGradient(lane.topY, lane.bottomY, kWoodDark, kWood), inside);
  // Odd steps give seams at 1/6, 1/2 and 5/6 on each side, a third of a lane unit apart.
  for (int i = -5; i <= 5; i += 2) {
    const float a = float(i) / 6.0f;
    p.Fill(Capsule(lane.At(a, 1), lane.At(a, 0), 0.18f), Rgba(0.45f, 0.28f, 0.1f, 0.22f), {.clip = &boards});
  }
  // Aiming arrows a third of the way down.
  for (int i = -2; i <= 2; ++i) {
    // The middle arrow lies farthest, at 0.36, and the outer ones at 0.28, which forms a V
    // pointing at the pins.
    const Vec2 tip = lane.At(float(i) * 0.28f, 0.36f - 0.04f * float(std::abs(i)));
    p.Fill(ArrowHead(tip, {0, -1}, 3.2f, 1.3f), Rgba(0.35f, 0.2f, 0.08f, 0.55f), {.clip = &boards});
  }
  p.Fill(Capsule(lane.At(-1, 0.12f), lane.At(1, 0.12f), 0.45f), Rgba(0.3f, 0.16f, 0.06f, 0.6f), {.clip = &boards});
  p.Fill(Outline(boards, 0.35f), Rgba(0.3f, 0.18f, 0.07f, 0.5f), inside);
}

void DrawBall(Picture& p, Vec2 centre, float radius, float opacity) {
  using namespace palette;
  const Sdf ball = Circle(centre, radius);
  // Paints with fixed colours fade through this brush; the others multiply `opacity` into their
  // own alpha. A new layer must do one of the two, or it stays solid on a faint ball.
  const Brush fade{.opacity = opacity};
  DropShadow(p, ball, {0, radius * 0.15f}, radius * 0.25f, Rgba(0, 0, 0, 0.35f * opacity));
  p.Fill(ball, RadialGradient(centre - Vec2{radius * 0.35f, radius * 0.4f}, radius * 1.5f,
                              {{0.0f, Hex(0x8FB0FF)}, {0.4f, kBallBlue}, {1.0f, Hex(0x142A78)}}),
         fade);
  for (Vec2 hole : {Vec2{-0.25f, -0.3f}, Vec2{0.12f, -0.38f}, Vec2{-0.02f, 0.02f}})
    p.Fill(Circle(centre + hole * radius, radius * 0.12f), Rgba(0.03f, 0.06f, 0.18f, 0.9f), fade);
  p.Fill(Ellipse(centre - Vec2{radius * 0.35f, radius * 0.45f}, Vec2{radius * 0.32f, radius * 0.2f}), Rgba(1, 1, 1, 0.45f * opacity),
         {.clip = &ball});
  p.Fill(Outline(ball, 0.35f), Rgba(0.04f, 0.08f, 0.2f, 0.9f * opacity));
}

void DrawPinCluster(Picture& p, Vec2 front, float pinHeight) {
  using namespace palette;
  const float dx = pinHeight * 0.45f, dy = pinHeight * 0.2f;
  // Back rows first so the front pins overlap them.
  const Vec2 feet[6] = {front + Vec2{-2 * dx, -2 * dy}, front + Vec2{0, -2 * dy}, front + Vec2{2 * dx, -2 * dy},
                        front + Vec2{-dx, -dy},        front + Vec2{dx, -dy},    front};
  for (int i = 0; i < 6; ++i) {
    // Rows shrink with distance, to 0.95 and 0.9 of the front pin. Subtracting `h` from the foot
    // gives the pin's top, so pins of different height still stand on their feet.
    const float h = pinHeight * (i < 3 ? 0.9f : i < 5 ? 0.95f : 1.0f);
    const Sdf pin = PinSilhouette(feet[i] - Vec2{0, h}, h);
    p.Fill(Grow(pin, 0.35f), Rgba(0.1f, 0.12f, 0.2f, 0.85f));
    p.Fill(pin, LinearGradient(feet[i] - Vec2{h * 0.2f, 0}, feet[i] + Vec2{h * 0.2f, 0}, {{0.0f, kWhite}, {1.0f, Hex(0xBFC6D0)}}));
    // `at` counts from the pin's top: 0.3 puts the stripe 0.7 h above the foot. The bar is wider
    // than the pin and is clipped to it.
    for (float at : kPinStripeAt)
      p.Fill(RoundedRect(feet[i] - Vec2{0, h * (1.0f - at)}, {h, h * 0.03f}, 0), kPinRed, {.clip = &pin});
  }
}

// Needs at least two points, and the last two must differ, because the head's direction is their
// difference divided by its length. The tip lies 1.1 widths beyond the path's end, 7.7 points for
// a width of 7. First and last point must also differ in height for the fade.
void DrawSwipeTrail(Picture& p, const std::vector<Vec2>& path, float width) {
  const Vec2 end = path.back(), before = path[path.size() - 2];
  const Vec2 direction = end - before;
  const Sdf trail = Union({TaperedPolyline(path, width * 0.12f, width * 0.5f), ArrowHead(end + direction / Length(direction) * width * 1.1f, direction, width * 1.5f, width * 0.95f)});
  Glow(p, trail, width * 0.6f, Rgba(0.6f, 0.85f, 1.0f, 0.35f));
  p.Fill(trail, VerticalGradient(path.front().y, end.y, Rgba(1, 1, 1, 0.35f), Rgba(1, 1, 1, 0.95f)));
}

void DrawBallCourse(Picture& p, const std::vector<Vec2>& path, const Sdf& clip) {
  p.Fill(DottedPath(path, 4.2f, 1.1f), Rgba(1, 1, 1, 0.9f), {.clip = &clip});
}

}  // namespace assetgen::atlases::help
