// Frames that carry text: the panel, the slider rail and the divider line.
#include "Effects.h"
#include "ElementArt.h"
#include "Palette.h"

namespace assetgen::atlases {

namespace {

// Nine-slice friendly: corners within 24 points, edges and fill constant along
// their length (the fill's gradient is vertical only, so it stretches cleanly).
void DrawPanel(Picture& p) {
  using namespace palette;
  const Vec2 size = p.size();
  const float margin = 4.0f, radius = 18.0f, border = 3.0f;
  // Raising the centre by 1 point and taking another point off the half height puts the top edge 4
  // points down and the bottom edge 6 points above the picture's end, leaving room for the shadow,
  // which is offset 2 points downwards.
  const Vec2 centre{size.x * 0.5f, size.y * 0.5f - 1.0f};
  const Vec2 half{size.x * 0.5f - margin, size.y * 0.5f - margin - 1.0f};
  const Sdf outer = RoundedRect(centre, half, radius);
  const Sdf inner = Grow(outer, -border);
  const float top = centre.y - half.y, bottom = centre.y + half.y;

  DropShadow(p, outer, {0.0f, 2.0f}, 4.0f, Rgba(0, 0, 0, 0.4f));
  p.Fill(inner, VerticalGradient(top, bottom, WithAlpha(Hex(0x1A2C55), 0.84f), WithAlpha(kNavy, 0.84f)));
  // Light ring with a darker inner line for depth.
  p.Fill(Subtract(outer, inner), VerticalGradient(top, bottom, Hex(0xE4F0FF), Hex(0x9DBDEB)));
  // Centred half a point outside the inner edge, this dark line covers the ring's innermost point;
  // the faint white one below lies on the fill, 0.7 to 1.7 points in.
  p.Fill(Outline(Grow(inner, 0.5f), 0.5f), WithAlpha(Hex(0x0A1228), 0.7f));
  p.Fill(Outline(Grow(inner, -1.2f), 0.5f), Rgba(1, 1, 1, 0.10f));
  p.Fill(Outline(outer, 0.5f), WithAlpha(Hex(0x20345E), 0.9f));
}

void DrawSliderRail(Picture& p) {
  using namespace palette;
  const Vec2 size = p.size();
  const Vec2 centre = p.centre();
  // RoundedRect keeps the radius within the half size, so the oversized 100 gives fully round ends
  // at any rail height.
  const Sdf track = RoundedRect(centre, {size.x * 0.5f - 1.5f, size.y * 0.5f - 2.5f}, 100.0f);
  // Painted before the track, which then covers all but a 1.5 point rim.
  p.Fill(Grow(track, 1.5f), VerticalGradient(1.0f, size.y - 1.0f, Hex(0x8FB3E6), Hex(0xE2EEFF)));
  p.Fill(track, VerticalGradient(centre.y - 4.0f, centre.y + 4.0f, Hex(0x102046), Hex(0x36568C)));
  InnerShadow(p, track, {0.0f, 1.5f}, 1.5f, Rgba(0, 0, 0, 0.6f));
  p.Fill(Outline(Grow(track, 1.5f), 0.4f), WithAlpha(Hex(0x14264A), 0.8f));
}

void DrawDivider(Picture& p) {
  using namespace palette;
  const Vec2 size = p.size(), c = p.centre();
  const Paint fade = [size](Vec2 q) {
    // t runs from 0 at either end to 1 in the middle, and alpha is full from t = 0.6: on a 100
    // point wide picture the line is opaque between x = 30 and x = 70.
    const float t = 1.0f - std::abs(q.x / size.x - 0.5f) * 2.0f;
    return Rgba(kFrame.r, kFrame.g, kFrame.b, Smoothstep(0.0f, 0.6f, t));
  };
  p.Fill(Capsule({6.0f, c.y}, {size.x - 6.0f, c.y}, 0.9f), fade);
  const Sdf diamond = Grow(Polygon({{c.x, c.y - 3.6f}, {c.x + 5.0f, c.y}, {c.x, c.y + 3.6f}, {c.x - 5.0f, c.y}}), 0.4f);
  Glow(p, diamond, 3.0f, WithAlpha(kGold, 0.35f));
  p.Fill(diamond, VerticalGradient(c.y - 4.0f, c.y + 4.0f, kGoldLight, kGold));
  p.Fill(Outline(diamond, 0.35f), WithAlpha(kGoldDark, 0.9f));
}

}  // namespace

void AddPanelElements(ArtBook& book) {
  // Both sizes can share one painter because it derives its geometry from the picture's size.
  book["BackgroundPanel"] = DrawPanel;
  book["BackgroundPanelShort"] = DrawPanel;
  book["SliderRail"] = DrawSliderRail;
  book["Divider"] = DrawDivider;
}

}  // namespace assetgen::atlases
