// Throne: a royal hall of polished mahogany, gold, marble and red banners.
#include "Noise.h"
#include "SceneryKit.h"
#include "ThemeArt.h"

namespace assetgen::textures {

namespace {

const Rgba kGold = Hex(0xe3b94f);

void ThroneLaneInlay(Canvas& c, const LaneFrame&) {
  // Gold inlay lines along both edges of the lane.
  c.Shade([&](int x, int, Rgba& out) {
    const float px = float(x) + 0.5f;
    const float d = std::min(std::abs(px - 6.0f), std::abs(px - (float(c.Width()) - 6.0f)));
    // Gold is solid up to 0.8 pixels from the line's centre and gone at 1.8. On the left, columns
    // 5 and 6 are full gold and columns 4 and 7 get 0.3.
    out = Mix(out, kGold, Clamp01(1.8f - d));
  });
}

void ThroneGutter(Canvas& c) {
  const float w = float(c.Width()), h = float(c.Height());
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    // The frequency across is a hundred times that along the gutter, which stretches the noise
    // into long brushed streaks.
    const float brushed = TiledFbm(px, py, w, h, 0.3f, 0.003f, 1401u, 3);
    const float across = px / w;
    // A soft reflection peaks at 38 per cent of the width and drops to about 0.37 of its strength
    // an eighth of the width away.
    const float highlight = std::exp(-std::pow((across - 0.38f) * 8.0f, 2.0f));
    out = Scale(Hex(0xb88a2e), 0.9f + 0.12f * brushed + 0.35f * highlight);
  });
  ChannelShading(c, 0.5f);
}

// The layers depend on their order: gold cloth, a smaller red cloth that leaves the trim, folds
// that tell red from gold by brightness, and the crest last so that it stays flat.
void Banner(Canvas& c, float x, float top, float width, float length) {
  const float half = width * 0.5f;
  // The fourth point lifts the middle of the hem to make a swallowtail. At width 120 and length
  // 300 the notch rises 42 pixels above the corners.
  const std::vector<Vec2> cloth = {{x - half, top}, {x + half, top}, {x + half, top + length}, {x, top + length - width * 0.35f},
                                   {x - half, top + length}};
  c.Shadow(BoundsOf(cloth), [&](Vec2 p) { return SdPolygon(p, cloth); }, Vec2(8, 8), 10, 0.35f, Wrap::X);
  c.Fill(BoundsOf(cloth), [&](Vec2 p) { return SdPolygon(p, cloth); }, kGold, 1.0f, Wrap::X);
  // Adding 6 to the distance shrinks the outline by 6 pixels on every side, and the gold left
  // around it becomes the trim.
  c.Fill(BoundsOf(cloth), [&](Vec2 p) { return SdPolygon(p, cloth) + 6.0f; }, Hex(0x9e1b2a), 1.0f, Wrap::X);
  // Folds.
  c.Shade([&](int px, int py, Rgba& out) {
    const float fx = float(px) + 0.5f, fy = float(py) + 0.5f;
    if (fy < top || fy > top + length || std::abs(fx - x) > half - 6.0f) return;
    if (Luma(out) > 0.5f) return;  // leave the gold trim and crest flat
    // Three waves span the width, with brightness swinging from 0.78 to 1.02.
    out = Scale(out, 0.9f + 0.12f * std::sin((fx - x) / width * kTau * 3.0f));
  });
  // An abstract crest: a diamond under a three-pointed crown.
  const Vec2 centre(x, top + length * 0.45f);
  const auto diamond = RegularPolygon(centre, width * 0.2f, 4);
  c.Fill(BoundsOf(diamond), [&](Vec2 p) { return SdPolygon(p, diamond); }, kGold, 1.0f, Wrap::X);
  const float cw = width * 0.22f, cy = centre.y - width * 0.3f;
  // Both outer points rise 0.4 of cw and the middle one 0.7, with dips at cy between them. All
  // offsets scale with the banner's width.
  const std::vector<Vec2> crown = {{x - cw, cy + cw * 0.5f}, {x - cw, cy - cw * 0.4f}, {x - cw * 0.5f, cy},
                                   {x, cy - cw * 0.7f},       {x + cw * 0.5f, cy},     {x + cw, cy - cw * 0.4f},
                                   {x + cw, cy + cw * 0.5f}};
  c.Fill(BoundsOf(crown), [&](Vec2 p) { return SdPolygon(p, crown); }, kGold, 1.0f, Wrap::X);
}

void ThroneTop(Canvas& c) {
  const float w = float(c.Width()), h = float(c.Height());
  // Stone wall.
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    uint32_t id = 0;
    const float mortar = Masonry(px, py, 128.0f, 64.0f, &id);
    // The block id gives each stone one tone between 0.85 and 1.
    const float tone = 0.85f + 0.15f * float(id % 100u) / 100.0f;
    out = Scale(Hex(0x7d7166), tone * (1.0f + 0.08f * TiledFbm(px, py, w, h, 0.05f, 0.05f, 1411u, 4)));
    out = Mix(out, Hex(0x3e362f), mortar * 0.8f);
    // Dimming comes last so that it darkens stone and mortar alike, from 0.55 at the top to full
    // brightness at half the height.
    out = Scale(out, 0.55f + 0.45f * Smoothstep(0.0f, 0.5f, py / h));  // the vault is dim
  });
  // Arched windows with cold daylight, one between each pair of columns.
  for (int i = 0; i < 4; ++i) {
    const float cx = 128.0f + 256.0f * float(i);
    // A rectangle from y = 220 to 440 joined with a circle centred on its top edge makes the round
    // arch, whose crown is at 174. With the 10-pixel frame it spans 164 to 450, just inside the
    // box.
    auto arch = [=](Vec2 p) { return std::min(SdRect(p, Vec2(cx, 330.0f), Vec2(46.0f, 110.0f)), SdCircle(p, Vec2(cx, 220.0f), 46.0f)); };
    const Box box{cx - 60, 160, cx + 60, 450};
    c.Fill(box, [=](Vec2 p) { return arch(p) - 10.0f; }, Hex(0xcdb892), 1.0f, Wrap::X);
    c.Fill(box, arch, Hex(0x8fb8de), 1.0f, Wrap::X);
    c.Glow(box, arch, Hex(0xdff0ff, 0.35f), 18.0f, Wrap::X);
    // Leaded panes.
    c.Fill(box, [=](Vec2 p) { return std::max(arch(p), std::min(std::abs(p.x - cx), std::abs(std::fmod(p.y, 40.0f) - 20.0f)) - 1.5f); },
           Hex(0x3b3b44), 1.0f, Wrap::X);
  }
  // Columns.
  for (int i = 0; i < 4; ++i) {
    const float cx = 256.0f * float(i);
    c.Shade([&](int x, int, Rgba& out) {
      float dx = float(x) + 0.5f - cx;
      // This takes the shorter way round the texture, so the column at x = 0 also shows at the
      // right edge. With w = 1024, pixel 1020 gives 1020.5 - 1024 = -3.5.
      dx -= std::round(dx / w) * w;
      if (std::abs(dx) > 46.0f) return;
      const float t = dx / 46.0f;
      const Rgba marble = Mix(Hex(0xe9e1d3), Hex(0xb8ab98), t * t);
      // The squared term above darkens both sides evenly; this one darkens only the right, by up
      // to a quarter, so the light seems to come from the left.
      out = Scale(marble, 1.0f - 0.25f * std::max(t, 0.0f));
      // Grooves 2 pixels wide fall at 7.5, 22.5 and 37.5 pixels on either side of the axis.
      if (std::abs(std::fmod(std::abs(dx), 15.0f) - 7.5f) < 1.0f) out = Scale(out, 0.88f);  // fluting
    });
  }
  for (int i = 0; i < 4; ++i) Banner(c, 128.0f + 256.0f * float(i), 470.0f, 120.0f, 300.0f);
  // Candle sconces on the columns.
  for (int i = 0; i < 4; ++i) {
    const Vec2 flame(256.0f * float(i), 520.0f);
    // The first flame stands at x = 0, so the sconces need to wrap or half of it would be lost.
    c.Glow(CircleBounds(flame, 10), [=](Vec2 p) { return SdEllipse(p, flame, Vec2(5, 10)); }, Hex(0xffc46b, 0.7f), 22.0f, Wrap::X);
    c.Fill(CircleBounds(flame, 12), [=](Vec2 p) { return SdEllipse(p, flame, Vec2(5, 10)); }, Hex(0xfff2c2), 1.0f, Wrap::X);
    c.Fill(Box{flame.x - 20, flame.y + 10, flame.x + 20, flame.y + 26}, [=](Vec2 p) { return SdRect(p, flame + Vec2(0, 18), Vec2(18, 6), 3); },
           kGold, 1.0f, Wrap::X);
  }
  // Gold frieze and a red wainscot at the bottom.
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    // This pass replaces whatever is there, so it must follow the columns, whose shading runs the
    // full height.
    if (py > 800.0f && py < 830.0f) {
      out = kGold;
      // The wave makes 32 whole cycles, so it joins at the sides, and swings 7 pixels about the
      // middle of the band.
      const float wave = std::abs(py - 815.0f - 7.0f * std::sin(px / w * kTau * 32.0f));
      if (wave < 2.0f) out = Hex(0x8a6a20);
    } else if (py >= 830.0f) {
      out = Scale(Hex(0x6e1220), 0.85f + 0.15f * TiledFbm(px, py, w, h, 0.02f, 0.2f, 1412u, 3));
      if (std::fmod(px, 128.0f) < 3.0f) out = Hex(0xb88a2e);
    }
  });
}

void ThroneBottom(Canvas& c) {
  const float w = float(c.Width()), h = float(c.Height());
  const float tile = 128.0f;
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    // Tiles whose column and row add up to an odd number are dark: pixel (130, 10) is in column 1,
    // row 0. The pattern repeats cleanly only over an even number of tiles each way.
    const bool dark = (int(px / tile) + int(py / tile)) % 2 == 1;
    // Separate seeds keep the veins of light and dark tiles from running on into each other.
    const float veins = MarbleVeins(px, py, w, h, dark ? 1421u : 1422u);
    out = dark ? Mix(Hex(0x1d1a1f), Hex(0x8f8376), veins * 0.6f) : Mix(Hex(0xf1ebe1), Hex(0x9c9387), veins * 0.7f);
    const float gx = std::fmod(px, tile), gy = std::fmod(py, tile);
    if (std::min(std::min(gx, tile - gx), std::min(gy, tile - gy)) < 1.5f) out = kGold;
  });
}

}  // namespace

// This theme sets laneFinish but no laneSurface, which keeps its default from ThemeArt.
ThemeArt ThroneTheme() {
  ThemeArt t;
  t.name = "Throne";
  t.lane.seed = 500;
  t.lane.headLight = Hex(0x8e3f24);
  t.lane.headDark = Hex(0x6c2a17);
  t.lane.midLight = Hex(0x7d331d);
  t.lane.midDark = Hex(0x5d2313);
  t.lane.grainContrast = 0.22f;
  t.lane.seam = Hex(0x200904, 0.45f);
  t.lane.foulLine.fill = kGold;
  t.lane.foulLine.glow = Hex(0xffd77a, 0.35f);
  t.lane.foulLine.glowRadius = 3.0f;
  t.lane.arrows.fill = kGold;
  t.lane.arrows.edge = Hex(0x3a2208);
  t.lane.arrows.edgeWidth = 0.1f;
  t.lane.dots.fill = kGold;
  t.lane.dots.shape = MarkShape::Diamond;
  t.lane.rangeFinders.fill = WithAlpha(kGold, 0.6f);
  t.laneFinish = ThroneLaneInlay;
  t.gutter = ThroneGutter;
  t.top = ThroneTop;
  t.bottom = ThroneBottom;
  return t;
}

}  // namespace assetgen::textures
