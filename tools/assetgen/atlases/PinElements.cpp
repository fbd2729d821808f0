// The rack pictures: the triangle frames, the numbered pin discs and the pin
// silhouettes.
#include "ButtonArt.h"
#include "Effects.h"
#include "ElementArt.h"
#include "Palette.h"
#include "PinShape.h"

namespace assetgen::atlases {

namespace {

// A frame around the rack; it lies over the pin discs, so its inside stays clear.
// Corners are the outer pins' centres relative to the picture's centre.
void DrawRackFrame(Picture& p, std::vector<Vec2> corners, float clearance, float line) {
  for (auto& c : corners) c = c + p.centre();
  const Sdf frame = Grow(Polygon(std::move(corners)), clearance);
  const Sdf ring = Outline(frame, line);
  Glow(p, ring, 2.5f, Rgba(0.02f, 0.05f, 0.12f, 0.45f));
  p.Fill(frame, Rgba(1, 1, 1, 0.07f));
  p.Fill(ring, palette::kFrame);
  p.Fill(Outline(Grow(frame, -line - 1.2f), 0.35f), Rgba(1, 1, 1, 0.35f));
}

// The glass under the rack, the frame's shape filled: dark enough that white
// pins read on the brightest backdrop (the snowfields), light enough to see through.
void DrawRackBacking(Picture& p, std::vector<Vec2> corners, float clearance) {
  for (auto& c : corners) c = c + p.centre();
  p.Fill(Grow(Polygon(std::move(corners)), clearance), Rgba(0.03f, 0.06f, 0.14f, 0.6f));
}

// A pin seen from above: a white disc with the red neck stripe near its rim.
void DrawPinDisc(Picture& p) {
  using namespace palette;
  const Vec2 c = p.centre() - Vec2{0.0f, 0.4f};
  const float r = p.size().x * 0.5f - 1.2f;
  const Sdf disc = Circle(c, r);
  DropShadow(p, disc, {0.0f, 0.8f}, 1.2f, Rgba(0, 0, 0, 0.4f));
  p.Fill(disc, RadialGradient(c - Vec2{r * 0.3f, r * 0.35f}, r * 1.6f, {{0.0f, kWhite}, {0.6f, kPinWhite}, {1.0f, Hex(0xC9CED6)}}));
  p.Fill(Outline(Circle(c, r - 1.3f), 0.55f), kPinRed);
  p.Fill(Outline(disc, 0.45f), WithAlpha(Hex(0x3A4352), 0.9f));
}

// A knocked pin's place: an empty ring, so down reads from standing by its
// hollow middle and thin rim whatever colours a player sees.
void DrawPinRing(Picture& p) {
  const Vec2 c = p.centre() - Vec2{0.0f, 0.4f};
  const float r = p.size().x * 0.5f - 2.2f;
  const Sdf ring = Outline(Circle(c, r), 0.7f);
  p.Fill(Circle(c, r), Rgba(0.02f, 0.04f, 0.1f, 0.35f));
  p.Fill(Outline(Circle(c, r), 1.4f), Rgba(0.02f, 0.04f, 0.1f, 0.6f));
  p.Fill(ring, Rgba(1, 1, 1, 0.85f));
}

std::vector<ButtonMark> PinButtonStripe(Rgba colour) {
  return {{Outline(Circle({0, 0}, 14.6f), 0.9f), colour, false}, {Outline(Circle({0, 0}, 12.6f), 0.45f), colour, false}};
}

void DrawPinSilhouette(Picture& p, bool standing) {
  using namespace palette;
  const Vec2 size = p.size();
  const float height = size.y - 2.5f;
  const Vec2 top{size.x * 0.5f, 0.8f};
  const Sdf pin = PinSilhouette(top, height);
  if (!standing) {
    // A knocked pin leaves a ghost of itself.
    p.Fill(pin, Rgba(0.05f, 0.08f, 0.15f, 0.35f));
    p.Fill(Outline(pin, 0.5f), Rgba(1, 1, 1, 0.6f));
    return;
  }
  DropShadow(p, pin, {0.0f, 0.8f}, 1.2f, Rgba(0, 0, 0, 0.35f));
  // Round shading across the pin's width.
  p.Fill(pin, LinearGradient({top.x - height * 0.2f, 0.0f}, {top.x + height * 0.2f, 0.0f},
                             {{0.0f, Hex(0xD3D8DF)}, {0.35f, kWhite}, {0.7f, kPinWhite}, {1.0f, Hex(0xB5BCC6)}}));
  for (float at : kPinStripeAt) {
    const Sdf stripe = RoundedRect({top.x, top.y + at * height}, {size.x, height * 0.022f}, 0.0f);
    p.Fill(stripe, kPinRed, {.clip = &pin});
  }
  p.Fill(Outline(pin, 0.4f), WithAlpha(Hex(0x3A4352), 0.9f));
}

}  // namespace

void AddPinElements(ArtBook& book) {
  using namespace palette;
  // Outer pins of the in-game indicator (7, 10 and 1) and of the practice picker, in points.
  const std::vector<Vec2> indicatorCorners = {{-35, -30}, {35, -30}, {0, 29}};
  book["PinTriangle"] = [=](Picture& p) { DrawRackFrame(p, indicatorCorners, 14.0f, 1.0f); };
  book["PinTriangleBacking"] = [=](Picture& p) { DrawRackBacking(p, indicatorCorners, 14.0f); };
  book["PracticePinTriangle"] = [](Picture& p) { DrawRackFrame(p, {{-68, -60}, {68, -60}, {0, 60}}, 25.0f, 1.4f); };
  book["PinIndicator"] = DrawPinDisc;
  book["PinIndicatorDown"] = DrawPinRing;
  book["ButtonPinIndicator"] = [](Picture& p) { DrawButton(p, {kPinWhite}, false, PinButtonStripe(kPinRed)); };
  // A pin taken off the rack: greyed and sunk.
  book["ButtonDownPinIndicator"] = [](Picture& p) {
    DrawButton(p, {Hex(0xA9B2BF)}, true, PinButtonStripe(WithAlpha(Hex(0x8E4A52), 0.8f)));
  };
  book["PinStanding"] = [](Picture& p) { DrawPinSilhouette(p, true); };
  book["PinKnocked"] = [](Picture& p) { DrawPinSilhouette(p, false); };
}

}  // namespace assetgen::atlases
