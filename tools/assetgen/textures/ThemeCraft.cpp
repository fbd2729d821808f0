// Craft: a lane of pale plywood in a world of paper cut-outs, felt and
// stitching.
#include "Noise.h"
#include "SceneryKit.h"
#include "ThemeArt.h"

namespace assetgen::textures {

namespace {

// Runs as laneSurface, so the lane markings cover the pencil strokes.
void CraftLanePencil(Canvas& c, const LaneFrame&) {
  // Pencil guide lines and smudges, as if the lane were marked out by hand.
  for (int i = 0; i < 60; ++i) {
    const Vec2 a(Hash01(1201u, i) * float(c.Width()), Hash01(1202u, i) * float(c.Height()));
    const Vec2 b = a + Vec2((Hash01(1203u, i) - 0.5f) * 60.0f, (Hash01(1204u, i) - 0.5f) * 40.0f);
    // The stroke may run in either direction from a, hence the min and max. The margin of 2 pixels
    // leaves room for the 0.6 half width and its soft edge.
    c.Fill(Box{std::min(a.x, b.x) - 2, std::min(a.y, b.y) - 2, std::max(a.x, b.x) + 2, std::max(a.y, b.y) + 2},
           [=](Vec2 p) { return SdSegment(p, a, b, 0.6f); }, Hex(0x5a5560, 0.35f));
  }
}

// Runs as laneFinish, because the stitches must lie on top of the foul line and arrows that
// PaintLaneMarkings draws.
void CraftLaneStitches(Canvas& c, const LaneFrame& f) {
  const float h = float(c.Height());
  for (float x : {5.0f, float(c.Width()) - 5.0f}) DashedLine(c, Vec2(x, 0), Vec2(x, h), 12.0f, 8.0f, 1.3f, Hex(0xc0392b));
  const float y = f.PxY(LaneFrame::kFoulLineZ);
  for (float dy : {-7.0f, 7.0f}) DashedLine(c, Vec2(0, y + dy), Vec2(float(c.Width()), y + dy), 9.0f, 6.0f, 1.0f, Hex(0xfff8e8));
  // Stitched outline around each felt arrow.
  for (const auto& a : LaneMarkPositions(f).arrows) {
    // The 0.7 and 12.5 are lane units, converted by f.Px, while the 6 added to the tip below is in
    // pixels. Only the two slanted sides are stitched; the base stays open.
    const Vec2 tip = f.Px(a.x, a.tipZ), left = f.Px(a.x - 0.7f, a.tipZ + 12.5f), right = f.Px(a.x + 0.7f, a.tipZ + 12.5f);
    DashedLine(c, tip + Vec2(0, 6), left, 4.0f, 3.0f, 0.7f, Hex(0xfff8e8));
    DashedLine(c, tip + Vec2(0, 6), right, 4.0f, 3.0f, 0.7f, Hex(0xfff8e8));
  }
}

void CraftGutter(Canvas& c) {
  const float w = float(c.Width()), h = float(c.Height());
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    // Corrugated cardboard: ridges along the channel.
    const float ridge = std::sin(px / w * kTau * 14.0f);
    // The ridge depends on px alone, so it runs unbroken along the channel and cannot cause a seam
    // where the gutter repeats lengthwise.
    out = Scale(Hex(0xb98a55), 0.9f + 0.12f * ridge + 0.05f * TiledFbm(px, py, w, h, 0.2f, 0.05f, 1211u, 2));
  });
  ChannelShading(c, 0.45f);
}

// Paints one sheet of paper filling everything below a noisy curve. The shadow uses the same curve
// raised by 6 pixels and goes first, so the sheet hides all of it but a rim along the cut edge.
// Callers must go from the back hill to the front one, since each sheet covers what lies below its
// edge.
void PaperHill(Canvas& c, float base, float amp, int cells, uint32_t seed, Rgba color) {
  const float w = float(c.Width());
  auto curve = [=](float x) { return base + amp * LoopNoise(x / w, cells, seed, 2); };
  FillBelow(c, [=](float x) { return curve(x) - 6.0f; }, Hex(0x000000, 0.22f), 8.0f);  // soft shadow above the cut edge
  FillBelow(c, curve, color);
  // A running stitch a little below the paper's edge.
  for (float x = 0.0f; x < w; x += 18.0f) {
    // Both ends are read from the curve, so a stitch follows the slope 14 pixels below the edge.
    // Stitches cover 9 of every 18 pixels; at width 1024 the last one runs from 1008 to 1017,
    // leaving a gap of 7 at the seam.
    const Vec2 a(x, curve(x) + 14.0f), b(x + 9.0f, curve(x + 9.0f) + 14.0f);
    c.Fill(Box{a.x - 2, std::min(a.y, b.y) - 2, b.x + 2, std::max(a.y, b.y) + 2}, [=](Vec2 p) { return SdSegment(p, a, b, 1.3f); },
           Hex(0xfdf6e3, 0.85f), 1.0f, Wrap::X);
  }
}

void CraftTop(Canvas& c) {
  const float w = float(c.Width());
  VerticalGradient(c, {{0.0f, Hex(0x8fd0e8)}, {0.7f, Hex(0xc9ecf2)}, {1.0f, Hex(0xd8f0ee)}});
  // A paper sun with zig-zag rays.
  const Vec2 sun(760.0f, 190.0f);
  // Eighteen rays alternate between radius 120 and 88. The disc painted over them has radius 72,
  // so it stays within the inner corners.
  const auto rays = StarPoints(sun, 120.0f, 88.0f, 18);
  c.Shadow(BoundsOf(rays), [&](Vec2 p) { return SdPolygon(p, rays); }, Vec2(5, 7), 5, 0.2f, Wrap::X);
  c.Fill(BoundsOf(rays), [&](Vec2 p) { return SdPolygon(p, rays); }, Hex(0xffc93c), 1.0f, Wrap::X);
  c.Fill(CircleBounds(sun, 80), [&](Vec2 p) { return SdCircle(p, sun, 72.0f); }, Hex(0xffe27a), 1.0f, Wrap::X);
  for (int i = 0; i < 5; ++i) {
    const Vec2 p(Hash01(1221u, i) * w, 90.0f + 260.0f * Hash01(1222u, i));
    const float cw = 150.0f + 120.0f * Hash01(1223u, i);
    // The shadow must share width and seed with the cloud painted after it, or the two outlines
    // would not match.
    PaintCloud(c, p + Vec2(5, 7), cw, Hex(0x000000, 0.15f), 1224u + uint32_t(i));
    PaintCloud(c, p, cw, Hex(0xffffff), 1224u + uint32_t(i));
  }
  PaperHill(c, 520.0f, 110.0f, 3, 1225u, Hex(0x9ccc65));
  // Paper pine trees on the middle hill.
  for (int i = 0; i < 10; ++i) {
    // Each tree gets its own tenth of the width and a random place within it, which spreads the
    // trees without a regular rhythm.
    const float x = (float(i) + Hash01(1226u, i)) * w / 10.0f;
    const float ground = 610.0f + 40.0f * Hash01(1227u, i);
    const float th = 90.0f + 70.0f * Hash01(1228u, i);
    const std::vector<Vec2> tri = {{x, ground - th}, {x + th * 0.32f, ground - th * 0.2f}, {x - th * 0.32f, ground - th * 0.2f}};
    // The trunk's top is 0.25 of the tree's height above ground, while the foliage starts at 0.2.
    // Foliage is painted later and hides that overlap, so no gap shows between them.
    c.Fill(Box{x - 5, ground - th * 0.3f, x + 5, ground}, [=](Vec2 p) { return SdRect(p, Vec2(x, ground - th * 0.12f), Vec2(5, th * 0.13f)); },
           Hex(0x8d5a3b), 1.0f, Wrap::X);
    c.Shadow(BoundsOf(tri), [=](Vec2 p) { return SdPolygon(p, tri); }, Vec2(4, 5), 4, 0.2f, Wrap::X);
    c.Fill(BoundsOf(tri), [=](Vec2 p) { return SdPolygon(p, tri); }, i % 2 ? Hex(0x2e7d32) : Hex(0x43a047), 1.0f, Wrap::X);
  }
  // The remaining sheets come after the trees, so a sheet that rises far enough hides their feet.
  PaperHill(c, 690.0f, 90.0f, 4, 1229u, Hex(0x66bb6a));
  PaperHill(c, 830.0f, 70.0f, 5, 1230u, Hex(0xf4a259));
  PaperHill(c, 930.0f, 50.0f, 7, 1231u, Hex(0xe76f51));
  // Paper flowers along the front hill.
  for (int i = 0; i < 16; ++i) {
    // One flower per 64-pixel slot. The lowest centre is about row 1000 and petals reach 20
    // pixels, so blossoms stay above the bottom edge of the 1024-pixel scene and only need
    // wrapping sideways.
    const Vec2 p((float(i) + Hash01(1232u, i)) * w / 16.0f, 975.0f + 25.0f * Hash01(1233u, i));
    const auto petals = StarPoints(p, 20.0f, 11.0f, 6, Hash01(1234u, i));
    c.Fill(BoundsOf(petals), [&](Vec2 q) { return SdPolygon(q, petals); }, i % 3 ? Hex(0xfff1d0) : Hex(0xffd6e8), 1.0f, Wrap::X);
    c.Fill(CircleBounds(p, 8), [=](Vec2 q) { return SdCircle(q, p, 6.0f); }, Hex(0xffb703), 1.0f, Wrap::X);
  }
  // Comes last so that the grain lies over every layer.
  Grit(c, 1235u, 0.035f, 320.0f);  // paper fibre
}

void CraftBottom(Canvas& c) {
  const float w = float(c.Width()), h = float(c.Height());
  const float patch = 128.0f;
  const Rgba felts[] = {Hex(0xe07a5f), Hex(0x81b29a), Hex(0xf2cc8f), Hex(0x3d5a80), Hex(0x98c1d9), Hex(0xb5838d), Hex(0x6d9f71)};
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    const int ix = int(px / patch), iy = int(py / patch);
    // The colour depends only on the patch indices, so a whole patch shares one felt. Neighbours
    // can draw the same colour.
    out = felts[Hash(ix, iy, 0, 1241u) % 7u];
    const float fibre = TiledFbm(px, py, w, h, 0.6f, 0.6f, 1242u, 2);
    out = Scale(out, 0.93f + 0.1f * fibre);
    // Seams between patches.
    const float gx = std::fmod(px, patch), gy = std::fmod(py, patch);
    // Distance to the nearest side of the patch. Brightness rises from 0.75 at the seam to full 4
    // pixels in.
    const float edge = std::min(std::min(gx, patch - gx), std::min(gy, patch - gy));
    out = Scale(out, 0.75f + 0.25f * Smoothstep(0.0f, 4.0f, edge));
  });
  for (int iy = 0; iy < 8; ++iy)
    for (int ix = 0; ix < 8; ++ix) {
      // The stitched square is inset by 10 pixels, which leaves sides of 108. Eight patches of 128
      // fill the 1024-pixel scene, so loop bounds, patch size and picture size must change
      // together.
      const float x0 = float(ix) * patch + 10.0f, y0 = float(iy) * patch + 10.0f, x1 = x0 + patch - 20.0f, y1 = y0 + patch - 20.0f;
      const Rgba thread = Hex(0xfdf6e3, 0.9f);
      DashedLine(c, {x0, y0}, {x1, y0}, 8, 6, 1.3f, thread, Wrap::Both);
      DashedLine(c, {x1, y0}, {x1, y1}, 8, 6, 1.3f, thread, Wrap::Both);
      DashedLine(c, {x1, y1}, {x0, y1}, 8, 6, 1.3f, thread, Wrap::Both);
      DashedLine(c, {x0, y1}, {x0, y0}, 8, 6, 1.3f, thread, Wrap::Both);
      // A different third argument and seed keep the choice of button apart from the choice of
      // felt colour. The 54-pixel offset is half of 108 and puts the button in the patch's centre.
      if (Hash(ix, iy, 1, 1243u) % 3u == 0u) {
        // A sewn-on button.
        const Vec2 b(x0 + 54.0f, y0 + 54.0f);
        c.Fill(CircleBounds(b, 18), [=](Vec2 p) { return SdCircle(p, b, 16.0f); }, Hex(0xfdf0d5), 1.0f, Wrap::Both);
        for (const Vec2& hole : {Vec2(-5, -5), Vec2(5, -5), Vec2(-5, 5), Vec2(5, 5)})
          c.Fill(CircleBounds(b + hole, 3), [=](Vec2 p) { return SdCircle(p, b + hole, 2.2f); }, Hex(0x6b4f3a), 1.0f, Wrap::Both);
      }
    }
}

}  // namespace

// Uses both lane hooks: pencil marks go under the printed markings and stitches over them.
ThemeArt CraftTheme() {
  ThemeArt t;
  t.name = "Craft";
  t.lane.seed = 300;
  t.lane.headLight = Hex(0xf3e6c8);
  t.lane.headDark = Hex(0xe2cfa6);
  t.lane.midLight = Hex(0xeddcb6);
  t.lane.midDark = Hex(0xdbc394);
  t.lane.grainContrast = 0.12f;
  t.lane.seam = Hex(0x8b6b45, 0.3f);
  t.lane.foulLine.fill = Hex(0xd64550);
  t.lane.arrows.fill = Hex(0xd64550);
  t.lane.dots.fill = Hex(0x3d5a80);
  t.lane.dots.edge = Hex(0xfdf6e3);
  t.lane.dots.edgeWidth = 0.12f;
  t.lane.rangeFinders.fill = Hex(0x3d5a80, 0.6f);
  t.laneSurface = CraftLanePencil;
  t.laneFinish = CraftLaneStitches;
  t.gutter = CraftGutter;
  t.top = CraftTop;
  t.bottom = CraftBottom;
  return t;
}

}  // namespace assetgen::textures
