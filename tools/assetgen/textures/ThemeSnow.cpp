// Snow: an icy lane with frost and drifts in a snowbound valley.
#include "Noise.h"
#include "SceneryKit.h"
#include "ThemeArt.h"

namespace assetgen::textures {

namespace {

// Paints a winter setting: frosted ice for the lane, snow for the gutter and floor, and a mountain
// valley with trees as backdrop. Shapes are described by signed distance functions, combined with
// min to join and max to intersect, and filled inside a bounding box that has to contain them. The
// snowflake helper serves the lane and the tree helper the backdrop. The theme function at the end
// stores the painters with the lane colours and draws nothing itself. Later layers cover earlier
// ones, so the backdrop's order from sky to falling snow matters.
void Snowflake(Canvas& c, Vec2 centre, float r, Rgba color, Wrap wrap) {
  auto sdf = [=](Vec2 p) {
    float d = 1e9f;
    for (int k = 0; k < 3; ++k) {
      // Three bars at 0, 60 and 120 degrees pass through the centre and so make six arms.
      const float a = float(k) * kPi / 3.0f;
      const Vec2 dir(std::cos(a), std::sin(a));
      d = std::min(d, SdSegment(p, centre - dir * r, centre + dir * r, r * 0.09f));
      for (float s : {-1.0f, 1.0f}) {
        // Small side branches near each tip.
        const Vec2 at = centre + dir * r * 0.6f * s;
        const Vec2 b1(std::cos(a + 0.8f), std::sin(a + 0.8f)), b2(std::cos(a - 0.8f), std::sin(a - 0.8f));
        d = std::min(d, SdSegment(p, at, at + b1 * r * 0.3f * s, r * 0.07f));
        // s turns both the starting point and the branch around, so the twigs lean outwards on
        // either half of the bar. They end at about 0.81 r, short of the tip.
        d = std::min(d, SdSegment(p, at, at + b2 * r * 0.3f * s, r * 0.07f));
      }
    }
    return d;
  };
  // The arms' stroke reaches 0.09 r past the tip; the margin of 2 holds that for radii up to about
  // 22.
  c.Fill(CircleBounds(centre, r + 2), sdf, color, 1.0f, wrap);
}

void SnowLaneFrost(Canvas& c, const LaneFrame&) {
  const float w = float(c.Width());
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    // Frozen haze, drifts along the edges, and fine cracks in the ice.
    const float haze = Fbm2(px * 0.015f, py * 0.004f, 1801u, 4);
    out = Over(out, Hex(0xe8f3fb), 0.2f * Clamp01(haze + 0.3f));
    // The outer boards are deep blue ice, so the lane's edges read against the
    // white gutters and snowfields beside it.
    const float edge = std::min(px, w - px) / w;
    // edge is a share of the width. Without noise the rim is full up to about 3.3% from the side
    // and gone at 5%, since (0.05 - edge) * 60 falls from 1 to 0 there; the noise makes that
    // border ragged.
    const float rim = Clamp01((0.05f + 0.015f * Fbm2(px * 0.02f, py * 0.01f, 1802u, 4) - edge) * 60.0f);
    out = Mix(out, Hex(0x4f7fae), 0.85f * rim);
    // Unlike the rim this is measured in pixels: a dark outline, full within 1 pixel of the side
    // and gone at 5, whatever the lane's width.
    out = Mix(out, Hex(0x2f5f90), Smoothstep(5.0f, 1.0f, std::min(px, w - px)));
    const Cell crack = Worley2(px * 0.02f, py * 0.006f, 1803u);
    if (crack.f2 - crack.f1 < 0.02f && Perlin2(px * 0.01f, py * 0.003f, 1804u) > 0.1f) out = Mix(out, Hex(0xeaf4fc), 0.6f);
  });
  for (int i = 0; i < 140; ++i) {
    const Vec2 p(Hash01(1805u, i) * w, Hash01(1806u, i) * float(c.Height()));
    Snowflake(c, p, 4.0f + 6.0f * Hash01(1807u, i), Hex(0xeaf4fc, 0.5f), Wrap::None);
  }
}

void SnowGutter(Canvas& c) {
  const float w = float(c.Width()), h = float(c.Height());
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    const float n = TiledFbm(px, py, w, h, 0.02f, 0.01f, 1811u, 5);
    out = Mix(Hex(0xdbe9f5), Hex(0xffffff), Clamp01(0.5f + n));
  });
  ChannelShading(c, 0.35f);
  // Added after the shading so the glints stay bright, and wrapped on both axes to match the tiled
  // noise.
  Sparkles(c, 1812u, 250, Box{0, 0, w, h}, Hex(0xffffff), 1.0f, 3.0f, Wrap::Both);
}

// base is the foot of the trunk. For a height of 200 the lowest tier spans 15 to 105 above it and
// the next starts at 71, so tiers overlap and each covers the tip of the one below. The treetop
// ends 217 up, slightly above height.
void SnowTree(Canvas& c, Vec2 base, float height) {
  const float halfW = height * 0.33f;
  c.Fill(Box{base.x - 8, base.y - 20, base.x + 8, base.y}, [=](Vec2 p) { return SdRect(p, base - Vec2(0, 10), Vec2(6, 10)); }, Hex(0x5a4032), 1.0f, Wrap::X);
  for (int tier = 0; tier < 3; ++tier) {
    const float t0 = float(tier) / 3.0f;
    const float bottom = base.y - 15.0f - height * 0.28f * float(tier);
    const float top = bottom - height * 0.45f;
    const float hw = halfW * (1.0f - t0 * 0.35f);
    const std::vector<Vec2> tri = {{base.x, top}, {base.x + hw, bottom}, {base.x - hw, bottom}};
    // Captures tri by reference, which avoids copying the vector. It lives for one pass of the
    // loop, so the lambda must not be kept beyond that.
    c.Fill(BoundsOf(tri), [&](Vec2 p) { return SdPolygon(p, tri); }, Hex(0x1f4d3a), 1.0f, Wrap::X);
    // Snow resting on the upper part of each tier.
    c.Fill(BoundsOf(tri), [&](Vec2 p) {
      // The snow line lies 45% up the tier and ripples by 5 pixels. max() keeps what is both
      // inside the triangle and above that line.
      const float wave = bottom - (bottom - top) * 0.45f + 5.0f * std::sin((p.x - base.x) * 0.25f);
      return std::max(SdPolygon(p, tri), p.y - wave);
    }, Hex(0xf4f9ff), 1.0f, Wrap::X);
  }
}

void SnowTop(Canvas& c) {
  const float w = float(c.Width());
  VerticalGradient(c, {{0.0f, Hex(0x7fa9d6)}, {0.5f, Hex(0xc4dbf0)}, {0.8f, Hex(0xe9f2fb)}, {1.0f, Hex(0xf5f9fd)}});
  Clouds(c, 1821u, 30.0f, 300.0f, Hex(0xffffff, 0.8f), 0.5f, 3.0f);
  // Mountains: ridged peaks with a sunlit and a shadowed face, capped in snow.
  for (int layer = 0; layer < 2; ++layer) {
    const uint32_t seed = 1822u + uint32_t(layer);
    const float base = 600.0f + 120.0f * float(layer), amp = 330.0f - 110.0f * float(layer);
    // Returns the y of the ridge, so smaller is higher. The clamp limits peaks to amp above base,
    // which puts the far range no higher than 270 and the near one no higher than 500.
    auto ridge = [=](float x) {
      const float n = LoopNoise(x / w, 3 + layer * 2, seed, 3);
      const float peak = Clamp01(0.45f + 0.75f * n);
      return base - amp * peak;
    };
    const Rgba rock = layer == 0 ? Hex(0x7d95b3) : Hex(0x62799a);
    const float snowAltitude = base - amp * 0.5f;
    c.Shade([&](int x, int y, Rgba& out) {
      const float px = float(x) + 0.5f, py = float(y) + 0.5f;
      const float r = ridge(px);
      // Ramps over one pixel around the ridge, which smooths its edge; pixels above it leave early
      // and keep the sky.
      const float cover = Clamp01(py - r + 0.5f);
      if (cover <= 0.0f) return;
      const float slope = ridge(px + 12.0f) - ridge(px - 12.0f);
      // Snow hangs from the ridge line, deeper on the high peaks.
      const float depth = 40.0f + 0.45f * std::max(0.0f, snowAltitude + 80.0f - r) +
                          25.0f * Perlin2(px * 0.05f, 0.5f, seed + 9u);
      // The lower border of the snow, blended over 4 pixels. In the far range snowAltitude is 435,
      // so a ridge at 300 carries 40 + 0.45 * 215, about 137 pixels before the noise, while one
      // below 515 carries 40.
      const float snow = Smoothstep(r + depth + 2.0f, r + depth - 2.0f, py);
      Rgba col = Mix(rock, Hex(0xf7fbff), snow);
      // A positive slope means the ridge drops to the right, so right-hand faces turn bluish and
      // the light seems to come from the left. Level ground gets half the effect.
      col = Mix(col, Hex(0x8fa9cc), 0.4f * Smoothstep(-30.0f, 30.0f, slope));  // faces turned from the sun
      col = Mix(col, Hex(0xc4dbf0), 0.25f * float(1 - layer));  // the far range fades into the sky
      out = Mix(out, col, cover);
    });
  }
  FillBelow(c, [&](float x) { return 760.0f + 30.0f * LoopNoise(x / w, 5, 1824u, 3); }, Hex(0xeef5fc));
  for (int i = 0; i < 14; ++i) {
    const Vec2 base((float(i) + Hash01(1825u, i)) * w / 14.0f, 800.0f + 60.0f * Hash01(1826u, i));
    SnowTree(c, base, 140.0f + 110.0f * Hash01(1827u, i));
  }
  // Painted after the trees so the front snowfield buries any trunk that stands lower than its
  // edge.
  FillBelow(c, [&](float x) { return 880.0f + 25.0f * LoopNoise(x / w, 7, 1828u, 3); }, Hex(0xf8fbff));
  c.Shade([&](int, int y, Rgba& out) {
    if (y > 880) out = Mix(out, Hex(0xd3e3f3), 0.3f * Smoothstep(880.0f, 1024.0f, float(y)));
  });
  // Falling flakes come last, in front of the whole valley.
  for (int i = 0; i < 120; ++i) {
    const Vec2 p(Hash01(1829u, i) * w, Hash01(1830u, i) * 1000.0f);
    const float r = 3.0f + 5.0f * Hash01(1831u, i);
    c.Fill(CircleBounds(p, r), [=](Vec2 q) { return SdCircle(q, p, r * 0.5f); }, Hex(0xffffff, 0.85f), 1.5f, Wrap::X);
  }
}

void SnowBottom(Canvas& c) {
  const float w = float(c.Width()), h = float(c.Height());
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    // Soft drifts: a smooth height field lit from one side.
    const float hgt = TiledFbm(px, py, w, h, 0.004f, 0.004f, 1841u, 5);
    // The same noise, seed and octaves sampled 3 pixels to the right; any difference between the
    // two calls would add false relief. The noise is tiled, so sampling past the right edge
    // continues at the left.
    const float hx = TiledFbm(px + 3.0f, py, w, h, 0.004f, 0.004f, 1841u, 5);
    // Level snow gets 0.8. A rise of 0.005 over the 3 pixels reaches full white, while a fall of
    // 0.02 gives the darkest blue.
    const float light = Clamp01(0.8f + (hx - hgt) * 40.0f);
    out = Mix(Hex(0xbcd3ea), Hex(0xffffff), light);
  });
  Sparkles(c, 1842u, 500, Box{0, 0, w, h}, Hex(0xffffff), 1.0f, 3.5f, Wrap::Both);
}

}  // namespace

// Arrows, dots and range finders share one blue, the last at 60% opacity, and stand out against
// the pale boards without a glow.
ThemeArt SnowTheme() {
  ThemeArt t;
  t.name = "Snow";
  t.lane.seed = 900;
  // Lit by the alley light the ice brightens by about a quarter: these stay
  // just short of burning out to white.
  t.lane.headLight = Hex(0xb4d2ea);
  t.lane.headDark = Hex(0x9cc0e0);
  t.lane.midLight = Hex(0xaacbe6);
  t.lane.midDark = Hex(0x92b8da);
  t.lane.grainContrast = 0.1f;
  t.lane.seam = Hex(0x7ea3c4, 0.4f);
  t.lane.foulLine.fill = Hex(0xd33a3a);
  t.lane.arrows.fill = Hex(0x2a6fb0);
  t.lane.arrows.edge = Hex(0xffffff);
  t.lane.arrows.edgeWidth = 0.12f;
  t.lane.dots.fill = Hex(0x2a6fb0);
  t.lane.dots.shape = MarkShape::Star;
  t.lane.rangeFinders.fill = Hex(0x2a6fb0, 0.6f);
  t.laneSurface = SnowLaneFrost;
  t.gutter = SnowGutter;
  t.top = SnowTop;
  t.bottom = SnowBottom;
  return t;
}

}  // namespace assetgen::textures
