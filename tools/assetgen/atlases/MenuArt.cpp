// The title page's art: a lit lane with a full rack and a ball on its way,
// and the banner the game's name is written on.
#include "Curves.h"
#include "Effects.h"
#include "ElementArt.h"
#include "HelpScene.h"
#include "Palette.h"
#include "PinShape.h"

namespace assetgen::atlases {

namespace {

using help::LaneView;

// Ten pins in four rows, the head pin standing at `head`; back rows first.
void DrawRack(Picture& p, const LaneView& lane, float pinHeight) {
  using namespace palette;
  for (int row = 3; row >= 0; --row) {
    const float along = 0.93f + 0.018f * float(row);
    const float shrink = 1.0f - 0.06f * float(row);
    for (int i = 0; i <= row; ++i) {
      const float across = (float(i) - float(row) * 0.5f) * 0.42f;
      const Vec2 foot = lane.At(across, along);
      const float h = pinHeight * shrink;
      const Sdf pin = PinSilhouette(foot - Vec2{0, h}, h);
      p.Fill(Grow(pin, 0.35f), Rgba(0.1f, 0.12f, 0.2f, 0.85f));
      p.Fill(pin, LinearGradient(foot - Vec2{h * 0.2f, 0}, foot + Vec2{h * 0.2f, 0},
                                 {{0.0f, kWhite}, {1.0f, Hex(0xBFC6D0)}}));
      for (float at : kPinStripeAt)
        p.Fill(RoundedRect(foot - Vec2{0, h * (1.0f - at)}, {h, h * 0.03f}, 0), kPinRed, {.clip = &pin});
    }
  }
}

void DrawTitleScene(Picture& p) {
  const auto card = help::DrawCard(p);
  const Vec2 size = p.size();
  const LaneView lane{
      .cx = size.x * 0.5f, .topY = 44.0f, .bottomY = size.y + 6.0f, .topHalf = 15.0f, .bottomHalf = 66.0f};
  // A spotlight on the pin deck.
  help::DrawLane(p, lane, card.shape);
  Glow(p, Ellipse(lane.At(0.0f, 0.95f), {26.0f, 8.0f}), 22.0f, Rgba(1.0f, 0.93f, 0.7f, 0.35f));
  DrawRack(p, lane, 19.0f);
  // The ball hooks into the pocket.
  const Vec2 ball = lane.At(-0.45f, 0.3f);
  help::DrawBallCourse(p, QuadraticBezier(lane.At(-0.15f, 0.02f), lane.At(-0.95f, 0.2f), ball), card.shape);
  help::DrawBallCourse(p, QuadraticBezier(ball, lane.At(0.5f, 0.62f), lane.At(0.12f, 0.86f)), card.shape);
  help::DrawBall(p, ball, 11.0f);
  card.Frame(p);
}

// A red band with gold rims and a pin at each end; the name is written over it.
void DrawTitleBanner(Picture& p) {
  using namespace palette;
  const Vec2 size = p.size(), c = p.centre();
  const Sdf band = RoundedRect(c, {size.x * 0.5f - 5.0f, size.y * 0.5f - 6.0f}, size.y * 0.5f - 6.0f);
  DropShadow(p, band, {0, 2}, 3.5f, Rgba(0, 0, 0, 0.45f));
  p.Fill(band, LinearGradient({0, 6}, {0, size.y - 6},
                              {{0.0f, Shaded(kRed, 1.25f)}, {0.5f, kRed}, {1.0f, Shaded(kRed, 0.7f)}}));
  const Sdf gloss = RoundedRect({c.x, c.y - size.y * 0.2f}, {size.x * 0.5f - 16.0f, size.y * 0.16f}, size.y * 0.16f);
  p.Fill(gloss, VerticalGradient(6, c.y, Rgba(1, 1, 1, 0.35f), Rgba(1, 1, 1, 0.04f)), {.clip = &band});
  p.Fill(Outline(Grow(band, -2.5f), 1.1f), VerticalGradient(0, size.y, kGoldLight, kGoldDark));
  p.Fill(Outline(band, 0.6f), WithAlpha(Shaded(kRed, 0.3f), 0.95f));
  const float pinH = size.y - 22.0f;
  for (float x : {20.0f, size.x - 20.0f}) {
    const Sdf pin = PinSilhouette({x, c.y - pinH * 0.5f}, pinH);
    p.Fill(Grow(pin, 0.6f), WithAlpha(Shaded(kRed, 0.35f), 0.9f));
    p.Fill(pin, LinearGradient({x - pinH * 0.2f, 0}, {x + pinH * 0.2f, 0}, {{0.0f, kWhite}, {1.0f, Hex(0xC9CFD8)}}));
    for (float at : kPinStripeAt)
      p.Fill(RoundedRect({x, c.y - pinH * 0.5f + pinH * at}, {pinH, pinH * 0.03f}, 0), kPinRed, {.clip = &pin});
  }
}

}  // namespace

void AddMenuElements(ArtBook& book) {
  book["TitleScene"] = DrawTitleScene;
  book["TitleBanner"] = DrawTitleBanner;
}

}  // namespace assetgen::atlases
