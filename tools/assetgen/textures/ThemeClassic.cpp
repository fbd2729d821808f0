// Classic: a warm wooden house alley with a retro wall and patterned carpet.
#include "Noise.h"
#include "SceneryKit.h"
#include "ThemeArt.h"

namespace assetgen::textures {

namespace {

// The stripe follows a bell curve over px / w: 35% of the lighter colour at the centre, falling to
// about 13% a ninth of the width to either side. ChannelShading comes last so that it acts on
// streaks and stripe alike.
void ClassicGutter(Canvas& c) {
  const float w = float(c.Width()), h = float(c.Height());
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    const float streak = TiledFbm(px, py, w, h, 0.25f, 0.004f, 301u, 3);
    out = Scale(Hex(0x2c2a2e), 1.0f + 0.18f * streak);
    // A polished stripe down the channel's floor.
    out = Over(out, Hex(0x8a8790), 0.35f * std::exp(-std::pow((px / w - 0.5f) * 9.0f, 2.0f)));
  });
  ChannelShading(c, 0.6f);
}

// Rows grow downwards, so the third pin, 0.06 of the height lower, stands in front; it is painted
// last to overlap the other two.
void PinCluster(Canvas& c, float x, float baseY, float height) {
  const float offsets[][2] = {{-0.42f, 0.0f}, {0.42f, 0.0f}, {0.0f, 0.06f}};
  for (const auto& o : offsets) {
    const Vec2 base(x + o[0] * height, baseY + o[1] * height);
    const auto pin = PinSilhouette(base, height);
    const Box box = BoundsOf(pin);
    c.Shadow(box, [&](Vec2 p) { return SdPolygon(p, pin); }, Vec2(6, 6), 6, 0.25f, Wrap::X);
    c.Fill(box, [&](Vec2 p) { return SdPolygon(p, pin); }, Hex(0xfbf6ea), 1.0f, Wrap::X);
    for (float stripe : {0.62f, 0.685f}) {
      const float sy = base.y - stripe * height;
      // The larger of two distances is negative only inside both shapes, so the band stops at the
      // pin's outline. With base row 600 and height 250 the lower band centres on row 445 and
      // reaches 3.5 pixels either way.
      c.Fill(box, [&](Vec2 p) { return std::max(SdPolygon(p, pin), std::abs(p.y - sy) - height * 0.014f); },
             Hex(0xc8262d), 1.0f, Wrap::X);
    }
  }
}

// Paired gradient stops such as 0.25 and 0.2501 lie a tenth of a pixel apart at 1024 rows, which
// gives hard edges near rows 256, 635 and 696. The row limits in the later passes are tied to
// these stops, so change them together.
void ClassicTop(Canvas& c) {
  const float w = float(c.Width());
  // Ceiling, wall, trim and panelling from top to bottom.
  VerticalGradient(c, {{0.0f, Hex(0x140f18)}, {0.25f, Hex(0x2a1f2c)}, {0.2501f, Hex(0xf0e3c6)}, {0.62f, Hex(0xe6d3ae)},
                       {0.6201f, Hex(0xb3232e)}, {0.68f, Hex(0x8e1822)}, {0.6801f, Hex(0x4a2a1a)}, {1.0f, Hex(0x2e190f)}});
  // Acoustic ceiling tiles.
  c.Shade([&](int x, int y, Rgba& out) {
    if (y >= 256) return;
    const float gx = std::fmod(float(x) + 0.5f, 64.0f), gy = std::fmod(float(y) + 0.5f, 64.0f);
    if (std::min(gx, gy) < 1.5f) out = Scale(out, 0.7f);
  });
  for (int i = 0; i < 4; ++i) {
    // Lamps sit at 128, 384, 640 and 896, so the 256-pixel spacing also holds across the seam
    // where the backdrop repeats.
    const Vec2 lamp(128.0f + 256.0f * float(i), 110.0f);
    c.Glow(CircleBounds(lamp, 30), [=](Vec2 p) { return SdEllipse(p, lamp, Vec2(34, 14)); }, Hex(0xffd9a0, 0.85f), 26.0f, Wrap::X);
    c.Fill(CircleBounds(lamp, 36), [=](Vec2 p) { return SdEllipse(p, lamp, Vec2(30, 11)); }, Hex(0xfff4dc), 1.0f, Wrap::X);
  }
  // A teal wave with an orange pinstripe runs along the wall.
  auto wave = [&](float px, float offset) { return 430.0f + offset + 38.0f * std::sin(px / w * kTau * 2.0f); };
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    // The wave makes two whole turns over the width, so its ends meet at the seam. Taking the
    // smaller distance to the two edges fades the band over one pixel at both.
    const float top = wave(px, 0.0f), bottom = wave(px, 70.0f);
    if (py > top && py < bottom) out = Mix(out, Hex(0x2f8f8a), Clamp01(std::min(py - top, bottom - py)));
    const float stripe = std::abs(py - wave(px, -18.0f));
    if (stripe < 5.0f) out = Mix(out, Hex(0xe8772e), Clamp01(5.0f - stripe));
  });
  // Atomic starbursts scattered over the wall.
  for (int i = 0; i < 14; ++i) {
    // Each property draws on its own seed, so position, size and turn vary separately yet come out
    // the same on every run.
    const Vec2 p(Hash01(71u, i) * w, 290.0f + Hash01(72u, i) * 300.0f);
    const float r = 10.0f + 16.0f * Hash01(73u, i);
    const auto star = StarPoints(p, r, r * 0.22f, i % 2 ? 4 : 8, Hash01(74u, i));
    const Rgba col = i % 3 == 0 ? Hex(0xe8772e) : (i % 3 == 1 ? Hex(0x2f8f8a) : Hex(0x3b3f73));
    c.Fill(BoundsOf(star), [&](Vec2 q) { return SdPolygon(q, star); }, col, 1.0f, Wrap::X);
  }
  PinCluster(c, 256.0f, 600.0f, 250.0f);
  PinCluster(c, 768.0f, 600.0f, 250.0f);
  // Panelling: vertical walnut planks under the trim.
  c.Shade([&](int x, int y, Rgba& out) {
    if (y < 697) return;
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    const float grain = WoodGrain(px, py, w, w, 77u);
    out = Scale(out, 1.0f + 0.14f * grain);
    if (std::fmod(px, 64.0f) < 2.0f) out = Scale(out, 0.55f);
    if (py > 990.0f) out = Hex(0x1c0f08);
  });
  // Runs after the panelling so that the chrome covers both edges of the red trim.
  c.Shade([&](int, int y, Rgba& out) {
    if (y >= 634 && y <= 640) out = Hex(0xd9d6cf);  // chrome edge of the trim
    if (y >= 690 && y <= 696) out = Hex(0xd9d6cf);
  });
}

void ClassicBottom(Canvas& c) {
  const float w = float(c.Width());
  const float tile = 128.0f;
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    // Position relative to the tile's centre, from -64 to 64. Eight whole tiles fit in 1024
    // pixels, which lets the carpet repeat both ways.
    const Vec2 local(std::fmod(px, tile) - tile / 2.0f, std::fmod(py, tile) - tile / 2.0f);
    out = Hex(0x531322);
    // Negative between radius 36 and 44. Clamp01(0.5 - ring) then gives half coverage exactly on
    // the edge and blends over one pixel.
    const float ring = std::abs(glm::length(local) - 40.0f) - 4.0f;
    out = Mix(out, Hex(0xd6a23a), Clamp01(0.5f - ring));
    const float diamond = std::abs(local.x) + std::abs(local.y) - 16.0f;
    out = Mix(out, Hex(0x2f8f8a), Clamp01(0.5f - diamond));
    // Small corner dots where four tiles meet.
    const Vec2 corner(tile / 2.0f - std::abs(local.x), tile / 2.0f - std::abs(local.y));
    // The absolute values fold the four corners into one, so quarter discs from neighbouring tiles
    // join into a dot of radius 9.
    out = Mix(out, Hex(0xe8772e), Clamp01(0.5f - (glm::length(corner) - 9.0f)));
    // Carpet pile.
    const float pile = TiledFbm(px, py, w, w, 0.5f, 0.5f, 88u, 2);
    out = Scale(out, 0.92f + 0.12f * pile);
  });
}

}  // namespace

// Sets no laneSurface or laneFinish, so PaintLane goes straight from boards to markings.
ThemeArt ClassicTheme() {
  ThemeArt t;
  t.name = "Classic";
  t.lane.seed = 100;
  t.lane.headLight = Hex(0xecce98);
  t.lane.headDark = Hex(0xd3a56b);
  t.lane.midLight = Hex(0xe0b37a);
  t.lane.midDark = Hex(0xc28c52);
  t.lane.seam = Hex(0x4a2a12, 0.35f);
  t.lane.foulLine.fill = Hex(0x161010);
  t.lane.arrows.fill = Hex(0x1e130c);
  t.lane.dots.fill = Hex(0x1e130c);
  t.lane.rangeFinders.fill = Hex(0x5a3a20, 0.7f);
  t.gutter = ClassicGutter;
  t.top = ClassicTop;
  t.bottom = ClassicBottom;
  return t;
}

}  // namespace assetgen::textures
