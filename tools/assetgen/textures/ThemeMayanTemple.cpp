// Mayan Temple: weathered stone-grey boards overgrown with moss, a stepped
// pyramid in the jungle behind.
#include "Noise.h"
#include "SceneryKit.h"
#include "ThemeArt.h"

namespace assetgen::textures {

namespace {

// Paints the surfaces of a jungle temple setting and hands them out as one ThemeArt. The theme
// function at the end draws nothing itself: it fills in the lane colours and stores four painters,
// which work later on the Canvas they are given. Within a painter each step covers or tints what
// is already there, so the order of calls is the depth order, back to front. Noise and hashes run
// on fixed seeds, which keeps the picture the same from one run to the next.
const Rgba kMoss = Hex(0x4f7a2a);
const Rgba kJade = Hex(0x2f9e6e);

// Expects the boards to be on the canvas already, since it only tints and darkens them. The noise
// changes about three times more slowly along y than along x, which draws moss and cracks out
// along the lane.
void MayanLaneMoss(Canvas& c, const LaneFrame&) {
  const float w = float(c.Width());
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    // Moss creeps in from the edges and in patches; hairline cracks elsewhere.
    const float edge = 1.0f - Smoothstep(0.0f, 0.18f, std::min(px, w - px) / w);
    const float patches = Fbm2(px * 0.02f, py * 0.006f, 1501u, 4);
    // With patches at 0 the border gives (0.9 - 0.35) * 2.5 = 1.375, clamped to full moss. Beyond
    // 18% of the width edge is 0, and a patch has to exceed 0.35 before it shows.
    const float moss = Clamp01((patches + edge * 0.9f - 0.35f) * 2.5f);
    out = Mix(out, Scale(kMoss, 0.85f + 0.3f * Perlin2(px * 0.3f, py * 0.1f, 1502u)), moss * 0.75f);
    const Cell crack = Worley2(px * 0.012f, py * 0.004f, 1503u);
    const float crackMask = Perlin2(px * 0.01f, py * 0.003f, 1504u);
    // f2 - f1 nears 0 on the border between two cells, so a small threshold leaves a thin line.
    // The mask breaks up the network, which would otherwise cover the whole lane.
    if (crack.f2 - crack.f1 < 0.012f && crackMask > 0.15f) out = Scale(out, 0.8f);
  });
}

void MayanGutter(Canvas& c) {
  const float w = float(c.Width()), h = float(c.Height());
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    uint32_t id = 0;
    // The axes are swapped compared with the wall in MayanTop, which turns the block pattern by a
    // quarter turn. The call also sets id, needed below for the block's tone: a remainder of 32
    // gives 0.85 + 0.15 * 0.5 = 0.925 before the grain is added.
    const float joint = Masonry(py, px, 128.0f, 128.0f, &id);
    out = Scale(Hex(0x8b8570), 0.85f + 0.15f * float(id % 64u) / 64.0f + 0.1f * TiledFbm(px, py, w, h, 0.05f, 0.05f, 1511u, 4));
    out = Mix(out, Hex(0x3a3a2a), joint * 0.7f);
    const float moss = Clamp01(TiledFbm(px, py, w, h, 0.02f, 0.01f, 1512u, 4) * 2.0f + 0.2f);
    out = Mix(out, kMoss, moss * 0.6f);
  });
  ChannelShading(c, 0.5f);
}

// Everything but the bars' box margin and corner radius scales with s, half of size. The seed
// decides two things, the sideways shift of the eye and the number of bars.
void Glyph(Canvas& c, Vec2 centre, float size, uint32_t seed, Rgba color) {
  // An abstract carved glyph: a frame, an eye-like spiral and a few bars.
  const float s = size * 0.5f;
  // Taking abs() of the distance and subtracting a half-width turns a solid shape into an outline,
  // here 0.14 s thick. The ring of the eye is made the same way.
  c.Fill(CircleBounds(centre, s + 2), [=](Vec2 p) { return std::abs(SdRect(p, centre, Vec2(s * 0.85f), s * 0.25f)) - s * 0.07f; }, color);
  const Vec2 eye = centre + Vec2((Hash01(seed, 0) - 0.5f) * s * 0.5f, -s * 0.2f);
  c.Fill(CircleBounds(eye, s * 0.4f), [=](Vec2 p) { return std::abs(SdCircle(p, eye, s * 0.25f)) - s * 0.06f; }, color);
  c.Fill(CircleBounds(eye, s * 0.2f), [=](Vec2 p) { return SdCircle(p, eye, s * 0.08f); }, color);
  // A hash of 0.7 gives 1 + int(2.1) = 3 bars. The third lies 0.64 s below the centre, inside the
  // frame; a fourth at 0.81 s would run into it.
  const int bars = 1 + int(Hash01(seed, 1) * 3.0f);
  for (int b = 0; b < bars; ++b) {
    const float by = centre.y + s * (0.3f + 0.17f * float(b));
    c.Fill(Box{centre.x - s, by - 4, centre.x + s, by + 4}, [=](Vec2 p) { return SdRect(p, Vec2(centre.x, by), Vec2(s * 0.55f, s * 0.04f), 2.0f); }, color);
  }
}

// The leaf starts at its stem end and reaches size along angle, so the ellipse is centred halfway
// to the tip. The bounds are centred on the stem and need a radius above size to hold the tip.
void Leaf(Canvas& c, Vec2 at, float size, float angle, Rgba color) {
  const Vec2 d(std::cos(angle), std::sin(angle));
  const Vec2 tip = at + d * size;
  c.Fill(CircleBounds(at, size * 1.2f), [=](Vec2 p) {
    const Vec2 m = (at + tip) * 0.5f;
    const Vec2 q = p - m;
    // Projects the point onto the leaf's own long and cross axes, so an unrotated ellipse can be
    // used.
    const Vec2 local(glm::dot(q, d), glm::dot(q, Vec2(-d.y, d.x)));
    return SdEllipse(local, Vec2(0.0f), Vec2(size * 0.5f, size * 0.2f));
  }, color, 1.0f, Wrap::X);
}

// The stonework sits at fixed pixel positions that fit a picture 1024 wide, such as the centre at
// 512. Leaves and vines follow w, so another canvas size would pull the two apart.
void MayanTop(Canvas& c) {
  const float w = float(c.Width()), h = float(c.Height());
  VerticalGradient(c, {{0.0f, Hex(0x9fc7b0)}, {0.5f, Hex(0xd6e6c8)}, {1.0f, Hex(0xe4efd2)}});
  Clouds(c, 1521u, 40.0f, 360.0f, Hex(0xffffff, 0.7f), 0.45f, 3.0f);
  FillBelow(c, [&](float x) { return 420.0f + 80.0f * LoopNoise(x / w, 4, 1522u, 4); }, Hex(0x7fa98a));
  // The stepped pyramid with its stair and shrine.
  const float px0 = 512.0f, baseY = 760.0f;
  for (int step = 0; step < 8; ++step) {
    // Half-widths shrink from 330 to 92 while eight steps of 42 climb from 760 to 424, the height
    // where stairTop puts the shrine.
    const float half = 330.0f - 34.0f * float(step);
    const float y1 = baseY - 42.0f * float(step), y0 = y1 - 42.0f;
    const Rgba stone = Scale(Hex(0x9e9379), 0.9f + 0.04f * float(step % 2));
    c.Fill(Box{px0 - half, y0, px0 + half, y1}, [=](Vec2 p) { return SdRect(p, Vec2(px0, (y0 + y1) * 0.5f), Vec2(half, 21.0f)); }, stone);
    c.Fill(Box{px0 - half, y0, px0 + half, y0 + 6}, [=](Vec2 p) { return SdRect(p, Vec2(px0, y0 + 3.0f), Vec2(half, 3.0f)); }, Hex(0xc2b898));
  }
  const float stairTop = baseY - 42.0f * 8.0f;
  c.Fill(Box{px0 - 70, stairTop, px0 + 70, baseY}, [=](Vec2 p) {
    const float t = (p.y - stairTop) / (baseY - stairTop);
    return std::abs(p.x - px0) - (40.0f + 30.0f * t);
  }, Hex(0x85795f));
  // Adds the treads to the stair filled above, and has to repeat its 40 and 30 so the lines stop
  // at its sides. The 336 pixels of height hold 28 treads of 12.
  c.Shade([&](int x, int y, Rgba& out) {
    const float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
    const float t = (fy - stairTop) / (baseY - stairTop);
    if (t < 0.0f || t > 1.0f || std::abs(fx - px0) > 40.0f + 30.0f * t) return;
    if (std::fmod(fy - stairTop, 12.0f) < 2.5f) out = Scale(out, 0.7f);
  });
  const Box shrine{px0 - 80, stairTop - 110, px0 + 80, stairTop};
  c.Fill(shrine, [=](Vec2 p) { return SdRect(p, Vec2(px0, stairTop - 55.0f), Vec2(75.0f, 55.0f)); }, Hex(0xa89d82));
  c.Fill(shrine, [=](Vec2 p) { return SdRect(p, Vec2(px0, stairTop - 30.0f), Vec2(22.0f, 30.0f)); }, Hex(0x2c281e));
  for (int g = 0; g < 3; ++g) Glyph(c, Vec2(px0 - 50.0f + 50.0f * float(g), stairTop - 85.0f), 34.0f, 1523u + uint32_t(g), Hex(0x6e6450));
  // Jungle canopy on both sides, leaves over leaves.
  const Rgba greens[] = {Hex(0x2e5e2a), Hex(0x3f7a33), Hex(0x255222), Hex(0x4c8c3a)};
  for (int i = 0; i < 900; ++i) {
    float x = Hash01(1524u, i) * w;
    const float distance = std::abs(x - px0);
    const float yTop = 560.0f + 250.0f * Hash01(1525u, i) - (distance > 360.0f ? 120.0f : 0.0f);
    // Leaves that would hide the upper pyramid are moved beside it: x = 600 with yTop = 660 ends
    // up between 852 and 1052. Lower leaves stay and cover its foot. A moved leaf can pass the
    // picture's side, which Leaf handles with Wrap::X.
    if (distance < 330.0f && yTop < 700.0f) x = px0 + (x < px0 ? -1.0f : 1.0f) * (340.0f + 200.0f * Hash01(1526u, i));
    Leaf(c, Vec2(x, yTop), 30.0f + 30.0f * Hash01(1527u, i), Hash01(1528u, i) * kTau, greens[i % 4]);
  }
  // Carved wall in front, glyph blocks along it.
  c.Shade([&](int x, int y, Rgba& out) {
    if (y < 800) return;
    const float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
    uint32_t id = 0;
    const float mortar = Masonry(fx, fy - 800.0f, 128.0f, 112.0f, &id);
    out = Scale(Hex(0x8f8872), 0.88f + 0.12f * float(id % 50u) / 50.0f + 0.08f * TiledFbm(fx, fy, w, h, 0.05f, 0.05f, 1529u, 4));
    out = Mix(out, Hex(0x34301f), mortar * 0.8f);
  });
  // 856 is halfway down the first 112 pixel course, which starts at 800, and eight steps of 128
  // span the 1024 width.
  for (int i = 0; i < 8; ++i) Glyph(c, Vec2(64.0f + 128.0f * float(i), 856.0f), 76.0f, 1530u + uint32_t(i), Hex(0x5f5844));
  // Vines hanging from the top edge, with leaves.
  for (int i = 0; i < 12; ++i) {
    const Vec2 root((float(i) + Hash01(1531u, i)) * w / 12.0f, -5.0f);
    const float length = 200.0f + 350.0f * Hash01(1532u, i);
    PaintStrand(c, root, length, 7.0f, 18.0f, 1533u + uint32_t(i), Hex(0x35602a), false);
    // One leaf every 26 pixels: a vine of 200 gets int(7.69) = 7 leaves, at 0 to 156 below the
    // root.
    for (int l = 0; l < int(length / 26.0f); ++l) {
      const float t = float(l) / (length / 26.0f);
      // Repeats the 18 pixel sway and the seed passed to PaintStrand, so change them together or
      // the leaves may leave the vine. Multiplying by t below keeps the bend at zero by the root.
      const float bend = 18.0f * (std::sin(t * 5.0f + Hash01(1533u + uint32_t(i), 1) * kTau) +
                                 0.5f * Perlin2(t * 3.0f, 0.5f, 1533u + uint32_t(i)));
      Leaf(c, root + Vec2(bend * t, length * t), 18.0f, (l % 2 ? 0.6f : 2.5f), greens[(i + l) % 4]);
    }
  }
}

void MayanBottom(Canvas& c) {
  const float w = float(c.Width()), h = float(c.Height());
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    // Irregular flagstones with moss and soil in the joints.
    const float wx = 0.25f * TiledFbm(px, py, w, h, 0.01f, 0.01f, 1541u, 2);
    // The period of 8 cells at 128 pixels repeats after 1024 pixels. Changing the cell size or the
    // canvas without the period would leave a seam in the paving.
    const Cell cell = Worley2(px / 128.0f + wx, py / 128.0f, 1542u, 8, 8);
    const float gap = cell.f2 - cell.f1;
    const float tone = 0.8f + 0.2f * float(cell.id % 64u) / 64.0f;
    out = Scale(Hex(0x9a937a), tone * (1.0f + 0.1f * TiledFbm(px, py, w, h, 0.06f, 0.06f, 1543u, 4)));
    // Near a cell border gap falls towards 0 and the soil colour wins; from 0.09 on the stone is
    // untouched.
    out = Mix(Hex(0x3f5a24), out, Smoothstep(0.03f, 0.09f, gap));
    const float moss = Clamp01(TiledFbm(px, py, w, h, 0.008f, 0.008f, 1544u, 4) * 2.2f - 0.1f);
    out = Mix(out, kMoss, moss * 0.5f);
  });
  const Rgba greens[] = {Hex(0x6b8e23), Hex(0x8a9a3b), Hex(0xa07a3a)};
  for (int i = 0; i < 60; ++i) {
    const Vec2 p(Hash01(1545u, i) * w, Hash01(1546u, i) * h);
    const float size = 20.0f + 16.0f * Hash01(1547u, i), angle = Hash01(1548u, i) * kTau;
    const Vec2 d(std::cos(angle), std::sin(angle));
    // Fallen leaves are centred on p and wrap on both axes, unlike those from Leaf, because the
    // floor repeats in both directions.
    c.Fill(CircleBounds(p, size), [=](Vec2 q) {
      const Vec2 r = q - p;
      return SdEllipse(Vec2(glm::dot(r, d), glm::dot(r, Vec2(-d.y, d.x))), Vec2(0.0f), Vec2(size * 0.5f, size * 0.2f));
    }, greens[i % 3], 1.0f, Wrap::Both);
  }
}

}  // namespace

// The painters are private to this file and leave it only through these members. laneSurface takes
// a LaneFrame besides the Canvas; the other three take the Canvas alone.
ThemeArt MayanTempleTheme() {
  ThemeArt t;
  t.name = "MayanTemple";
  t.lane.seed = 600;
  t.lane.headLight = Hex(0xbdb493);
  t.lane.headDark = Hex(0xa09778);
  t.lane.midLight = Hex(0xaea585);
  t.lane.midDark = Hex(0x8f876a);
  t.lane.grainContrast = 0.14f;
  t.lane.seam = Hex(0x3a3626, 0.45f);
  t.lane.foulLine.fill = Hex(0xd9a632);
  t.lane.foulLine.edge = Hex(0x3a2e12);
  t.lane.foulLine.edgeWidth = 0.1f;
  t.lane.arrows.fill = kJade;
  t.lane.arrows.edge = Hex(0xd9a632);
  t.lane.arrows.edgeWidth = 0.12f;
  t.lane.dots.fill = Hex(0xd9a632);
  t.lane.dots.shape = MarkShape::Diamond;
  t.lane.rangeFinders.fill = WithAlpha(kJade, 0.7f);
  t.laneSurface = MayanLaneMoss;
  t.gutter = MayanGutter;
  t.top = MayanTop;
  t.bottom = MayanBottom;
  return t;
}

}  // namespace assetgen::textures
