// The Gate: a violet lane of glowing runes before a portal between worlds.
#include "Noise.h"
#include "SceneryKit.h"
#include "ThemeArt.h"

namespace assetgen::textures {

namespace {

const Rgba kRune = Hex(0x6ef2ff);
const Rgba kViolet = Hex(0xb46bff);

void GateLaneDust(Canvas& c, const LaneFrame&) {
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    // The lower frequency along y draws the swirls out to over three times their width along the
    // lane.
    const float swirl = Fbm2(px * 0.01f, py * 0.003f, 1701u, 4);
    // Clamping drops the negative half of the noise, so dust gathers in patches and leaves bare
    // lane between them. The tint never exceeds 0.18 opacity.
    out = Over(out, kViolet, 0.18f * Clamp01(swirl * 1.8f));
  });
  Sparkles(c, 1702u, 500, Box{0, 0, float(c.Width()), float(c.Height())}, Hex(0xe8dcff, 0.7f), 1.0f, 3.0f, Wrap::None);
}

// Runes are spaced 1.8 sizes apart from y0 and stop before y1, so y0 must be the smaller and an
// empty range draws nothing. size must be positive, or the loop would never move on.
void RuneRow(Canvas& c, float x, float y0, float y1, float size, uint32_t seed, Rgba color, Wrap wrap) {
  // Made-up runes: a vertical stroke with one or two angled or crossing strokes.
  int i = 0;
  for (float y = y0; y < y1; y += size * 1.8f, ++i) {
    const float h = size * 0.5f;
    const Vec2 top(x, y - h), bottom(x, y + h);
    std::vector<std::pair<Vec2, Vec2>> strokes = {{top, bottom}};
    // The index and seed alone pick the shape, so a row looks the same on each run. The four kinds
    // below cover every remainder.
    const uint32_t kind = Hash(uint32_t(i) * 7919u + seed) % 4u;
    if (kind == 0) strokes.push_back({Vec2(x, y - h * 0.3f), Vec2(x + h * 0.7f, y - h)});
    if (kind == 1) strokes.push_back({Vec2(x - h * 0.6f, y), Vec2(x + h * 0.6f, y)});
    if (kind == 2) strokes.push_back({Vec2(x, y), Vec2(x - h * 0.6f, y + h * 0.6f)});
    if (kind == 3) {
      // This kind takes two strokes that meet to the right of the stem, forming a pointed flag on
      // its lower half.
      strokes.push_back({Vec2(x, y - h * 0.2f), Vec2(x + h * 0.6f, y + h * 0.2f)});
      strokes.push_back({Vec2(x + h * 0.6f, y + h * 0.2f), Vec2(x, y + h * 0.6f)});
    }
    auto sdf = [=](Vec2 p) {
      float d = 1e9f;
      // The smallest distance to any stroke joins them into one shape, so crossings get no doubled
      // glow. The radius scales with the rune: 0.84 pixels at size 14, 2.4 at size 40.
      for (const auto& s : strokes) d = std::min(d, SdSegment(p, s.first, s.second, size * 0.06f));
      return d;
    };
    const Box box{x - size, y - size, x + size, y + size};
    // The glow goes down first so that the paler core lies on top of it. The box reaches a full
    // size each way while the strokes reach little more than half, which leaves room for the halo.
    c.Glow(box, sdf, WithAlpha(color, 0.5f), size * 0.12f, wrap);
    c.Fill(box, sdf, Mix(color, Hex(0xffffff), 0.5f), 1.0f, wrap);
  }
}

void GateLaneRunes(Canvas& c, const LaneFrame& f) {
  // Runes glow along both edges of the lane near the pins and the foul line.
  for (float x : {12.0f, float(c.Width()) - 12.0f}) {
    // The column position is part of the seed, so the left and right edges carry different runes.
    RuneRow(c, x, f.PxY(-760.0f), f.PxY(-600.0f), 14.0f, 1703u + uint32_t(x), kRune, Wrap::None);
    RuneRow(c, x, f.PxY(-60.0f), f.PxY(60.0f), 14.0f, 1704u + uint32_t(x), kRune, Wrap::None);
  }
}

void GateGutter(Canvas& c) {
  const float w = float(c.Width()), h = float(c.Height());
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    const float sheen = TiledFbm(px, py, w, h, 0.03f, 0.01f, 1711u, 4);
    out = Scale(Hex(0x17112a), 1.0f + 0.35f * sheen);
  });
  ChannelShading(c, 0.5f);
  // The runes come after the channel shading, so it does not darken them, and they wrap along y
  // like the gutter's own noise.
  RuneRow(c, w * 0.5f, 40.0f, h - 40.0f + 1.0f, 40.0f, 1712u, kViolet, Wrap::Y);
}

void GateTop(Canvas& c) {
  const float w = float(c.Width()), h = float(c.Height());
  // Nebula sky.
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    const float n1 = TiledFbm(px, py, w, h, 0.003f, 0.003f, 1721u, 5);
    const float n2 = TiledFbm(px, py, w, h, 0.005f, 0.005f, 1722u, 5);
    out = Mix(Hex(0x0b0620), Hex(0x1d0f45), py / h);
    // Violet shows where n1 is above -0.0625 and blue only where it is below, so the two never
    // overlap, while pink follows its own noise. With n1 = 0.25 violet gets 0.55 * 0.5 = 0.275
    // opacity; with n1 = -0.25 blue gets 0.25 * 0.3 = 0.075.
    out = Over(out, Hex(0x8a3bd1), 0.55f * Clamp01(n1 * 1.6f + 0.1f));
    out = Over(out, Hex(0xff5fa8), 0.35f * Clamp01(n2 * 1.8f - 0.1f));
    out = Over(out, Hex(0x3bb5ff), 0.25f * Clamp01(-n1 * 1.6f - 0.1f));
  });
  Sparkles(c, 1723u, 260, Box{0, 0, w, 800}, Hex(0xffffff, 0.95f), 1.0f, 5.0f);
  // Floating rocks.
  for (int i = 0; i < 6; ++i) {
    const Vec2 p(Hash01(1724u, i) * w, 120.0f + 380.0f * Hash01(1725u, i));
    const float r = 20.0f + 30.0f * Hash01(1726u, i);
    const std::vector<Vec2> rock = {p + Vec2(-r, -r * 0.2f), p + Vec2(-r * 0.4f, -r * 0.5f), p + Vec2(r * 0.5f, -r * 0.45f),
                                    p + Vec2(r, -r * 0.1f), p + Vec2(r * 0.2f, r * 1.1f)};
    c.Fill(BoundsOf(rock), [&](Vec2 q) { return SdPolygon(q, rock); }, Hex(0x2a2340), 1.0f, Wrap::X);
    // The second term keeps only what lies more than r / 4 above p, giving the rock a lighter cap.
    // For r = 40 the cap runs from 20 to 10 pixels above p.
    c.Fill(BoundsOf(rock), [&](Vec2 q) { return std::max(SdPolygon(q, rock), q.y - p.y + r * 0.25f); }, Hex(0x4a3f6a), 1.0f, Wrap::X);
  }
  // The portal: a stone ring around swirling light.
  const Vec2 centre(512.0f, 520.0f);
  const float ring = 250.0f;
  c.Glow(CircleBounds(centre, ring), [=](Vec2 p) { return SdCircle(p, centre, ring); }, Hex(0x8ef0ff, 0.35f), 50.0f, Wrap::X);
  // Pixels inside the ring are replaced outright, which wipes the glow there and leaves it as a
  // halo outside.
  c.Shade([&](int x, int y, Rgba& out) {
    const Vec2 d = Vec2(float(x) + 0.5f, float(y) + 0.5f) - centre;
    const float r = glm::length(d);
    if (r > ring) return;
    const float angle = std::atan2(d.y, d.x);
    const float t = r / ring;
    // Three whole arms go round the circle and the radius term twists them. The noise coordinate
    // runs from 0 to 6 over one turn, matching the 6 passed as the last argument, so the pattern
    // closes where atan2 jumps.
    const float swirl = std::sin(angle * 3.0f + t * 12.0f + 2.0f * Perlin2(t * 4.0f, (angle / kTau + 0.5f) * 6.0f, 1727u, 0, 6));
    const Rgba core = Mix(Hex(0xffffff), Hex(0x5fe6ff), Smoothstep(0.0f, 0.5f, t));
    // No violet appears within 0.4 of the radius. At the rim its weight swings between 0.2 and 1
    // with the swirl, which makes the arms visible.
    out = Mix(core, Hex(0x7b3bff), Smoothstep(0.4f, 1.0f, t) * (0.6f + 0.4f * swirl));
  });
  // The absolute value turns a circle of radius 268 into a band from 246 to 290, overlapping the
  // hard edge of the light at 250.
  c.Fill(CircleBounds(centre, ring + 50), [=](Vec2 p) { return std::abs(SdCircle(p, centre, ring + 18.0f)) - 22.0f; }, Hex(0x4b4560));
  for (int k = 0; k < 12; ++k) {
    // Carved notches and glowing keystones around the ring.
    const float a = float(k) * kTau / 12.0f;
    // The stones sit on the middle line of the ring, 30 degrees apart, each turned to face
    // outwards by the same angle.
    const Vec2 at = centre + Vec2(std::cos(a), std::sin(a)) * (ring + 18.0f);
    const auto stone = RegularPolygon(at, 15.0f, 4, a);
    c.Glow(BoundsOf(stone), [&](Vec2 p) { return SdPolygon(p, stone); }, WithAlpha(kRune, 0.4f), 8.0f);
    c.Fill(BoundsOf(stone), [&](Vec2 p) { return SdPolygon(p, stone); }, Mix(kRune, Hex(0xffffff), 0.4f));
  }
  // Obelisks either side and a stepped stone dais.
  for (float ox : {180.0f, 844.0f}) {
    const std::vector<Vec2> obelisk = {{ox - 45, 900}, {ox - 32, 330}, {ox, 280}, {ox + 32, 330}, {ox + 45, 900}};
    c.Fill(BoundsOf(obelisk), [&](Vec2 p) { return SdPolygon(p, obelisk); }, Hex(0x2b2640));
    // Intersecting with the half to the right of ox lights one face, so the flat outline reads as
    // a solid with an edge.
    c.Fill(BoundsOf(obelisk), [&](Vec2 p) { return std::max(SdPolygon(p, obelisk), -(p.x - ox)); }, Hex(0x3d3658));
    RuneRow(c, ox, 380.0f, 860.0f, 30.0f, 1728u + uint32_t(ox), kRune, Wrap::None);
  }
  // Each step is 40 pixels lower, 90 wider on either side and a tenth darker than the one above.
  // They come after the obelisks, so the lowest step, from x = 32 to 992, passes in front of their
  // feet.
  for (int s = 0; s < 3; ++s) {
    const float y = 790.0f + 40.0f * float(s), half = 300.0f + 90.0f * float(s);
    c.Fill(Box{512 - half, y, 512 + half, y + 40}, [=](Vec2 p) { return SdRect(p, Vec2(512, y + 20), Vec2(half, 20)); },
           Scale(Hex(0x3a3452), 1.0f - 0.1f * float(s)));
  }
  FillBelow(c, [&](float x) { return 905.0f + 15.0f * LoopNoise(x / w, 8, 1729u, 3); }, Hex(0x120d22));
}

void GateBottom(Canvas& c) {
  const float w = float(c.Width()), h = float(c.Height());
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    // Obsidian flagstones split by glowing cracks.
    const Cell cell = Worley2(px / w * 6.0f, py / h * 6.0f, 1731u, 6, 6);
    const float gap = cell.f2 - cell.f1;
    // The cell id gives each stone a single tone, from 0.85 to about 1.14.
    out = Scale(Hex(0x1c1630), 0.85f + 0.3f * float(cell.id % 32u) / 32.0f);
    out = Scale(out, 1.0f + 0.2f * TiledFbm(px, py, w, h, 0.02f, 0.02f, 1732u, 4));
    // The gap is zero on the border between two stones and grows inwards, so the light dies off
    // quickly: 1 at the border, about 0.14 at 0.05 and 0.02 at 0.1.
    const float crack = std::exp(-gap * 40.0f);  // gap is in cell units
    const Rgba glow = Mix(kViolet, kRune, Clamp01(0.5f + TiledFbm(px, py, w, h, 0.004f, 0.004f, 1733u, 2) * 2.0f));
    out = Over(out, glow, crack * 0.9f);
  });
}

}  // namespace

// Marks left unset here, such as the arrow edges, keep the defaults of ThemeArt.
ThemeArt TheGateTheme() {
  ThemeArt t;
  t.name = "TheGate";
  t.lane.seed = 800;
  t.lane.headLight = Hex(0x4e3a78);
  t.lane.headDark = Hex(0x3c2c60);
  t.lane.midLight = Hex(0x46346c);
  t.lane.midDark = Hex(0x342656);
  t.lane.grainContrast = 0.2f;
  t.lane.seam = Hex(0x120a22, 0.5f);
  t.lane.foulLine.fill = Mix(kRune, Hex(0xffffff), 0.5f);
  t.lane.foulLine.glow = WithAlpha(kRune, 0.6f);
  t.lane.foulLine.glowRadius = 6.0f;
  t.lane.arrows.fill = Mix(kRune, Hex(0xffffff), 0.3f);
  t.lane.arrows.glow = WithAlpha(kRune, 0.6f);
  t.lane.arrows.glowRadius = 5.0f;
  t.lane.dots.fill = Hex(0xfff1b8);
  t.lane.dots.shape = MarkShape::Star;
  t.lane.dots.glow = Hex(0xffe08a, 0.6f);
  t.lane.dots.glowRadius = 3.0f;
  t.lane.rangeFinders.fill = WithAlpha(kViolet, 0.8f);
  t.laneSurface = GateLaneDust;
  t.laneFinish = GateLaneRunes;
  t.gutter = GateGutter;
  t.top = GateTop;
  t.bottom = GateBottom;
  return t;
}

}  // namespace assetgen::textures
