// Night City: a slate lane with neon markings under a lit skyline.
#include "Noise.h"
#include "SceneryKit.h"
#include "ThemeArt.h"

namespace assetgen::textures {

namespace {

// Paints a neon-lit city at night: tinted streaks on the lane, glowing tubes in the gutter, rows
// of towers as backdrop and wet tiles as floor. These three colours are shared by the painters and
// by the lane marks set in the theme function, so changing one recolours signs, tubes and marks
// together. The backdrop builds each row as a list of Tower records, which PaintTowers turns into
// walls and windows before antennas and signs are added from the same list. The theme function
// only stores colours and painters for a later call.
const Rgba kCyan = Hex(0x39e6ff);
const Rgba kMagenta = Hex(0xff3fb4);
const Rgba kAmber = Hex(0xffc247);

void NightLaneReflections(Canvas& c, const LaneFrame&) {
  // Coloured light from the signs smeared along the glossy boards.
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    // The noise changes 15 times more slowly along y than along x, which smears the light into
    // long streaks.
    const float band = Fbm2(px * 0.012f, py * 0.0008f, 1601u, 3);
    const float hue = Perlin2(px * 0.004f, py * 0.0004f, 1602u);
    const Rgba tint = hue > 0.0f ? kMagenta : kCyan;
    // A band of 0.25 gives 0.4 + 0.1 = 0.5 and thus 8% tint; the ceiling is 16%, which also
    // softens the hard switch between the two colours where hue crosses 0.
    out = Over(out, tint, 0.16f * Clamp01(band * 1.6f + 0.1f));
  });
}

void NightGutter(Canvas& c) {
  const float w = float(c.Width()), h = float(c.Height());
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    out = Scale(Hex(0x1b1e2a), 1.0f + 0.2f * TiledFbm(px, py, w, h, 0.2f, 0.004f, 1611u, 3));
  });
  ChannelShading(c, 0.5f);
  // Neon tubes along both lips.
  c.Shade([&](int x, int, Rgba& out) {
    const float px = float(x) + 0.5f;
    const float d = std::min(std::abs(px - 10.0f), std::abs(px - (w - 10.0f)));
    const Rgba tube = px < w * 0.5f ? kCyan : kMagenta;
    // The light falls off exponentially from the tube's centre line, 10 pixels inside each edge:
    // 0.8 at the centre, about 0.29 at 6 pixels. The next line whitens the core.
    out = Over(out, tube, std::exp(-d / 6.0f) * 0.8f);
    if (d < 2.5f) out = Mix(out, Hex(0xffffff), 0.7f);
  });
}

// Horizontal extents may lie beyond the canvas width, because NightTop shifts whole rows; drawing
// therefore relies on Wrap::X. top is a y coordinate, so a smaller value means a taller tower.
struct Tower {
  float x0, x1, top;
  uint32_t seed;
};

// litShare is the share of windows that are lit, and windowScale sizes windows and their spacing
// together, which makes nearer rows look larger.
void PaintTowers(Canvas& c, const std::vector<Tower>& towers, Rgba body, float litShare, float windowScale) {
  for (const Tower& t : towers) {
    c.Fill(Box{t.x0, t.top, t.x1, float(c.Height())}, [=](Vec2 p) { return SdRect(p, Vec2((t.x0 + t.x1) * 0.5f, (t.top + 1200.0f) * 0.5f),
                                                                                   Vec2((t.x1 - t.x0) * 0.5f, (1200.0f - t.top) * 0.5f)); },
           body, 1.0f, Wrap::X);
    // A grid of windows, some lit warm, a few cool.
    const float ww = 6.0f * windowScale, wh = 9.0f * windowScale, gx = 12.0f * windowScale, gy = 18.0f * windowScale;
    for (float y = t.top + gy * 0.8f; y < float(c.Height()) - gy; y += gy) {
      // A window is half as wide as its column, so stopping half a column before x1 keeps the last
      // one inside the wall.
      for (float x = t.x0 + gx * 0.6f; x < t.x1 - gx * 0.5f; x += gx) {
        const float r = Hash01(int(x * 3.0f), int(y), 0, t.seed);
        if (r > litShare) continue;
        // r is already at or below litShare, so scaling the limit makes about 15% of the lit
        // windows cool whatever the share: with 0.3 the limit is 0.045.
        const Rgba light = r < litShare * 0.15f ? Hex(0x9ff0ff) : Hex(0xffd98a);
        const Vec2 centre(x + ww * 0.5f, y + wh * 0.5f);
        c.Fill(Box{x - 1, y - 1, x + ww + 1, y + wh + 1}, [=](Vec2 p) { return SdRect(p, centre, Vec2(ww, wh) * 0.5f); },
               WithAlpha(light, 0.75f + 0.25f * Hash01(t.seed, int(x + y))), 1.0f, Wrap::X);
      }
    }
  }
}

void NightTop(Canvas& c) {
  const float w = float(c.Width());
  VerticalGradient(c, {{0.0f, Hex(0x05071a)}, {0.45f, Hex(0x140f3a)}, {0.75f, Hex(0x3a1b5c)}, {1.0f, Hex(0x5a2460)}});
  // Stars reach down to 520 and come before the moon and the towers, which then cover those behind
  // them.
  Sparkles(c, 1621u, 220, Box{0, 0, w, 520}, Hex(0xffffff, 0.9f), 1.0f, 4.0f);
  const Vec2 moon(300.0f, 150.0f);
  c.Glow(CircleBounds(moon, 60), [=](Vec2 p) { return SdCircle(p, moon, 50.0f); }, Hex(0xe8e6ff, 0.25f), 40.0f, Wrap::X);
  c.Fill(CircleBounds(moon, 55), [=](Vec2 p) { return SdCircle(p, moon, 50.0f); }, Hex(0xf4f1e0), 1.0f, Wrap::X);
  // Subtracting a smaller disc shifted up and to the right leaves a darker crescent on the lower
  // left.
  c.Fill(CircleBounds(moon, 55), [=](Vec2 p) { return std::max(SdCircle(p, moon, 50.0f), -SdCircle(p, moon + Vec2(22, -12), 44.0f)); },
         Hex(0xd8d3bd), 1.0f, Wrap::X);
  // Three rows of towers, far to near.
  for (int row = 0; row < 3; ++row) {
    std::vector<Tower> towers;
    float x = 0.0f;
    int i = 0;
    const uint32_t seed = 1622u + uint32_t(row) * 17u;
    // Roofs lie between minH and minH + spread: 380 to 640 in the far row, 600 to 760 in the near
    // one. Nearer rows stay lower so the farther ones show above them.
    const float minH = 380.0f + 110.0f * float(row), spread = 260.0f - 50.0f * float(row);
    while (x < w) {
      float width = 50.0f + 90.0f * Hash01(seed, i * 2);
      // Takes in any remainder under 30 pixels, so no sliver is left: with w = 1024, x = 900 and
      // width = 100 the tower ends at 1000, past 994, and is widened to 124.
      if (x + width > w - 30.0f) width = w - x;  // the last tower closes the loop
      // Each row starts elsewhere, so the rows' gaps do not line up at the picture's edge.
      const float shift = 173.0f * float(row);
      // The 4 pixels taken off leave a gap to the next tower. Even hash indices choose widths and
      // odd ones heights, so the two do not follow each other.
      towers.push_back({shift + x, shift + x + width - 4.0f, minH + spread * (1.0f - Hash01(seed, i * 2 + 1)), seed + uint32_t(i)});
      x += width;
      ++i;
    }
    const Rgba body = row == 0 ? Hex(0x22204a) : (row == 1 ? Hex(0x161533) : Hex(0x0c0b1e));
    PaintTowers(c, towers, body, 0.18f + 0.12f * float(row), 0.8f + 0.3f * float(row));
    // Antennas with red lights on the tallest.
    for (const Tower& t : towers) {
      // Skips roofs lower than the top 35% of the row's range; in the far row those below y = 471.
      if (t.top > minH + spread * 0.35f) continue;
      const float ax = (t.x0 + t.x1) * 0.5f;
      const Vec2 a(ax, t.top), b(ax, t.top - 50.0f);
      c.Fill(Box{ax - 3, b.y, ax + 3, a.y}, [=](Vec2 p) { return SdSegment(p, a, b, 1.5f); }, body, 1.0f, Wrap::X);
      c.Glow(CircleBounds(b, 4), [=](Vec2 p) { return SdCircle(p, b, 2.5f); }, Hex(0xff3030, 0.8f), 5.0f, Wrap::X);
    }
    if (row == 2) {
      // Neon signs: glowing rounded frames and bars on the nearest towers.
      for (size_t k = 0; k < towers.size(); k += 2) {
        const Tower& t = towers[k];
        const Rgba col = k % 3 == 0 ? kMagenta : (k % 3 == 1 ? kCyan : kAmber);
        const Vec2 centre((t.x0 + t.x1) * 0.5f, t.top + 60.0f + 40.0f * Hash01(t.seed, 9));
        // At most 35% of the tower's width to either side, so the frame stays on a narrow wall.
        const Vec2 half(std::min(30.0f, (t.x1 - t.x0) * 0.35f), 16.0f);
        // Shared by glow and fill so the halo follows the tube exactly.
        auto frame = [=](Vec2 p) { return std::abs(SdRect(p, centre, half, 8.0f)) - 2.0f; };
        const Box box{centre.x - half.x - 4, centre.y - half.y - 4, centre.x + half.x + 4, centre.y + half.y + 4};
        c.Glow(box, frame, WithAlpha(col, 0.5f), 8.0f, Wrap::X);
        c.Fill(box, frame, Mix(col, Hex(0xffffff), 0.5f), 1.0f, Wrap::X);
        c.Fill(box, [=](Vec2 p) { return SdRect(p, centre, Vec2(half.x * 0.55f, 2.5f), 2.0f); }, Mix(col, Hex(0xffffff), 0.4f), 1.0f, Wrap::X);
      }
    }
  }
  // Street glow at the foot of the towers.
  c.Shade([&](int, int y, Rgba& out) { out = Over(out, kMagenta, 0.25f * Smoothstep(850.0f, 1024.0f, float(y))); });
}

// The 64 pixel tiles meet at the edges only if the canvas sides are multiples of 64; the noise is
// given w and h and repeats by itself.
void NightBottom(Canvas& c) {
  const float w = float(c.Width()), h = float(c.Height());
  const float tile = 64.0f;
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    // Wet rooftop tiles with puddles that catch the neon.
    const float gx = std::fmod(px, tile), gy = std::fmod(py, tile);
    // Distance to the nearest tile line on either axis: the joint is full within half a pixel and
    // gone at 2.
    const float joint = 1.0f - Smoothstep(0.5f, 2.0f, std::min(std::min(gx, tile - gx), std::min(gy, tile - gy)));
    out = Scale(Hex(0x23243a), 0.9f + 0.15f * TiledFbm(px, py, w, h, 0.05f, 0.05f, 1631u, 3));
    out = Mix(out, Hex(0x0d0d18), joint * 0.8f);
    // The narrow range from 0.25 to 0.35 gives puddles a definite but soft shore. They are blended
    // at 85%, so joints stay faintly visible beneath.
    const float puddle = Smoothstep(0.25f, 0.35f, TiledFbm(px, py, w, h, 0.004f, 0.004f, 1632u, 4));
    const float hue = TiledFbm(px, py, w, h, 0.003f, 0.003f, 1633u, 2);
    const Rgba glow = Mix(kMagenta, kCyan, Clamp01(0.5f + hue * 2.0f));
    out = Mix(out, Mix(Hex(0x101226), glow, 0.35f), puddle * 0.85f);
  });
}

}  // namespace

// Most marks take their fill from a sign colour mixed with white and their glow from the same
// colour made translucent, so the core looks brighter than its halo.
ThemeArt NightCityTheme() {
  ThemeArt t;
  t.name = "NightCity";
  t.lane.seed = 700;
  t.lane.headLight = Hex(0x3f4558);
  t.lane.headDark = Hex(0x2f3446);
  t.lane.midLight = Hex(0x383d50);
  t.lane.midDark = Hex(0x2a2e3e);
  t.lane.grainContrast = 0.18f;
  t.lane.seam = Hex(0x0c0d14, 0.5f);
  t.lane.foulLine.fill = Mix(kCyan, Hex(0xffffff), 0.5f);
  t.lane.foulLine.glow = WithAlpha(kCyan, 0.6f);
  t.lane.foulLine.glowRadius = 6.0f;
  t.lane.arrows.fill = Mix(kMagenta, Hex(0xffffff), 0.35f);
  t.lane.arrows.glow = WithAlpha(kMagenta, 0.7f);
  t.lane.arrows.glowRadius = 5.0f;
  t.lane.dots.fill = Mix(kCyan, Hex(0xffffff), 0.4f);
  t.lane.dots.glow = WithAlpha(kCyan, 0.7f);
  t.lane.dots.glowRadius = 3.0f;
  t.lane.rangeFinders.fill = WithAlpha(kAmber, 0.8f);
  t.lane.rangeFinders.glow = WithAlpha(kAmber, 0.4f);
  t.lane.rangeFinders.glowRadius = 3.0f;
  t.laneSurface = NightLaneReflections;
  t.gutter = NightGutter;
  t.top = NightTop;
  t.bottom = NightBottom;
  return t;
}

}  // namespace assetgen::textures
