// Invasion: a riveted steel lane under a sky full of saucers.
#include "Noise.h"
#include "SceneryKit.h"
#include "ThemeArt.h"

namespace assetgen::textures {

namespace {

// Shared by the lane markings, gutter, saucer lights and craters, so a change here recolours all
// of them.
const Rgba kSlime = Hex(0x7dff5a);
const Rgba kHazard = Hex(0xf2c230);

// Takes pixel rows with y0 above y1; in reverse order nothing is painted. Adding x and py makes
// stripes at 45 degrees. With period 28 on row 100, x = 0 gives 100.5 mod 28 = 16.5, which is
// dark, and x = 12 gives 0.5, which is yellow.
void HazardBand(Canvas& c, float y0, float y1, float period) {
  c.Shade([&](int x, int y, Rgba& out) {
    const float py = float(y) + 0.5f;
    if (py < y0 || py > y1) return;
    const float s = std::fmod(float(x) + py, period);
    out = s < period * 0.5f ? kHazard : Hex(0x1a1a1a);
  });
}

void InvasionLanePlates(Canvas& c, const LaneFrame& f) {
  // Deck plates across the lane every 40 units, joined by rivet rows.
  for (float z = LaneFrame::kNearZ; z > LaneFrame::kFarZ; z -= 40.0f) {
    // The step of 40 is in lane units, but line thickness and rivet offsets are in pixels.
    const float y = f.PxY(z);
    // Only the vertical distance counts, so the joint spans the full width at 1.6 pixels thick.
    c.Fill(Box{0, y - 2, float(c.Width()), y + 2}, [=](Vec2 p) { return std::abs(p.y - y) - 0.8f; }, Hex(0x2a2f36, 0.7f));
    for (float x = 8.0f; x < float(c.Width()); x += 26.0f) {
      for (float dy : {-6.0f, 6.0f}) {
        const Vec2 r(x, y + dy);
        c.Fill(CircleBounds(r, 3), [=](Vec2 p) { return SdEllipse(p, r, Vec2(2.6f, 1.6f)); }, Hex(0xb9c2cc));
        // A smaller dark ellipse shifted right and down leaves a light rim at the upper left,
        // which makes the rivet look raised.
        c.Fill(CircleBounds(r, 3), [=](Vec2 p) { return SdEllipse(p, r + Vec2(0.6f, 0.5f), Vec2(1.6f, 1.0f)); }, Hex(0x4a525c, 0.7f));
      }
    }
  }
}

void InvasionLaneHazard(Canvas& c, const LaneFrame& f) {
  // The band starts 4 pixels past the foul line's row and ends 5 lane units further on. As
  // laneFinish it is painted over boards and markings.
  HazardBand(c, f.PxY(LaneFrame::kFoulLineZ) + 4.0f, f.PxY(LaneFrame::kFoulLineZ + 5.0f), 28.0f);
}

void InvasionGutter(Canvas& c) {
  const float w = float(c.Width()), h = float(c.Height());
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    out = Scale(Hex(0x2b3138), 1.0f + 0.12f * TiledFbm(px, py, w, h, 0.3f, 0.003f, 1911u, 3));
    // Grating slots with green light below.
    const float gy = std::fmod(py, 32.0f);
    // Slots take 16 of every 32 rows in the middle 40% of the width. The glow makes four whole
    // waves over the length and 2048 is a multiple of 32, so both meet at the repeat.
    if (px > w * 0.3f && px < w * 0.7f && gy > 8.0f && gy < 24.0f) out = Mix(Hex(0x1e5c1a), kSlime, 0.3f + 0.3f * std::sin(py / h * kTau * 4.0f));
  });
  ChannelShading(c, 0.5f);
  // A separate pass after ChannelShading, so the striped borders keep their full colour.
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    if (px < 14.0f || px > w - 14.0f) out = std::fmod(px + py, 32.0f) < 16.0f ? kHazard : Hex(0x1a1a1a);
  });
}

// Layers run from beam to dome, hull, underside and lights, each over the one before. The centre
// must lie above groundY, because the beam's slope divides by the distance between them.
void Saucer(Canvas& c, Vec2 centre, float width, bool beam, uint32_t seed) {
  const float groundY = 1000.0f;
  if (beam) {
    const float topHalf = width * 0.18f, bottomHalf = width * 0.55f;
    c.Shade([&](int x, int y, Rgba& out) {
      const float px = float(x) + 0.5f, py = float(y) + 0.5f;
      if (py < centre.y || py > groundY) return;
      const float t = (py - centre.y) / (groundY - centre.y);
      float dx = px - centre.x;
      // Folds dx to the nearest repeat of the picture, so a beam can cross the side border. For a
      // centre at 880 and px 10.5, -869.5 becomes 154.5 at width 1024.
      dx -= std::round(dx / float(c.Width())) * float(c.Width());
      // The beam widens downwards and thins from 0.35 to 0.2 opacity. At width 200 its half width
      // grows from 36 to 110 pixels.
      const float half = topHalf + (bottomHalf - topHalf) * t;
      const float inside = Clamp01((half - std::abs(dx)) / 6.0f);
      out = Over(out, Hex(0xc8ff9a), inside * (0.35f - 0.15f * t));
    });
  }
  const Vec2 dome = centre - Vec2(0, width * 0.12f);
  // The second distance cuts the circle off at the saucer's centre row, so no dome shows beneath
  // the hull painted next.
  c.Fill(CircleBounds(dome, width * 0.25f), [=](Vec2 p) { return std::max(SdCircle(p, dome, width * 0.2f), p.y - centre.y); },
         Hex(0x9fe8ff, 0.85f), 1.0f, Wrap::X);
  c.Fill(CircleBounds(centre, width * 0.55f), [=](Vec2 p) { return SdEllipse(p, centre, Vec2(width * 0.5f, width * 0.12f)); },
         Hex(0xa7b0ba), 1.0f, Wrap::X);
  // The same ellipse limited to rows below the centre, which darkens the underside.
  c.Fill(CircleBounds(centre, width * 0.55f), [=](Vec2 p) { return std::max(SdEllipse(p, centre, Vec2(width * 0.5f, width * 0.12f)), centre.y - p.y); },
         Hex(0x6b7480), 1.0f, Wrap::X);
  for (int k = 0; k < 7; ++k) {
    // Seven lights reach 0.36 of the width to either side, inside the hull's 0.5.
    const Vec2 light = centre + Vec2((float(k) - 3.0f) * width * 0.12f, width * 0.03f);
    // Colours alternate along the hull, and an odd seed swaps which one comes first.
    const Rgba col = (k + int(seed)) % 2 ? kSlime : Hex(0xffe066);
    c.Glow(CircleBounds(light, 4), [=](Vec2 p) { return SdCircle(p, light, width * 0.018f); }, WithAlpha(col, 0.7f), 4.0f, Wrap::X);
  }
}

void InvasionTop(Canvas& c) {
  const float w = float(c.Width());
  VerticalGradient(c, {{0.0f, Hex(0x03070d)}, {0.5f, Hex(0x0b1f24)}, {0.85f, Hex(0x1f4a35)}, {1.0f, Hex(0x2d5a32)}});
  Sparkles(c, 1921u, 240, Box{0, 0, w, 700}, Hex(0xffffff, 0.9f), 1.0f, 4.0f);
  // A big ringed planet.
  const Vec2 planet(760.0f, 230.0f);
  c.Fill(CircleBounds(planet, 150), [=](Vec2 p) { return SdCircle(p, planet, 120.0f); }, Hex(0x6a4fa0), 1.0f, Wrap::X);
  c.Shade([&](int x, int y, Rgba& out) {
    const Vec2 d = Vec2(float(x) + 0.5f, float(y) + 0.5f) - planet;
    // Limits the shading to the disc of radius 120 that was just filled; the two radii must agree.
    if (glm::length(d) > 120.0f) return;
    const float bands = std::sin((d.y + 10.0f * std::sin(d.x * 0.03f)) * 0.09f);
    // Darkens towards the right and slightly downwards, to half brightness on the far side.
    out = Scale(Mix(out, Hex(0x9b7fd0), 0.3f + 0.3f * bands), 1.0f - 0.5f * Smoothstep(-60.0f, 120.0f, d.x + d.y * 0.3f));
  });
  c.Fill(Box{planet.x - 260, planet.y - 110, planet.x + 260, planet.y + 110},
         [=](Vec2 p) {
           const Vec2 q = p - planet;
           // Turns the point into the ring's tilted axes. Since 0.96 and 0.28 squared add up to 1,
           // lengths are kept and the ring's thickness stays in pixels.
           const Vec2 r(q.x * 0.96f + q.y * 0.28f, -q.x * 0.28f + q.y * 0.96f);
           // The absolute value turns the filled ellipse into an outline 7 pixels to either side
           // of its edge.
           const float ring = std::abs(SdEllipse(r, Vec2(0.0f), Vec2(210.0f, 34.0f))) - 7.0f;
           const bool hidden = r.y < 0.0f && glm::length(q) < 120.0f;  // far side of the ring behind the planet
           // A large positive distance means far outside, so nothing is painted there and the
           // planet shows. The near half of the ring still crosses in front of it.
           return hidden ? 1e3f : ring;
         },
         Hex(0xd9c79a, 0.85f), 1.0f, Wrap::X);
  // Hills and a small town under attack.
  FillBelow(c, [&](float x) { return 860.0f + 50.0f * LoopNoise(x / w, 5, 1922u, 4); }, Hex(0x10261c));
  for (int i = 0; i < 18; ++i) {
    // Each house keeps to its own slot of about 57 pixels with a small shift, so the row carries
    // on evenly over the seam.
    const float x = (float(i) + 0.2f * Hash01(1923u, i)) * w / 18.0f;
    const float hh = 30.0f + 50.0f * Hash01(1924u, i), hw = 18.0f + 14.0f * Hash01(1925u, i);
    const float base = 920.0f;
    const std::vector<Vec2> house = {{x - hw, base}, {x - hw, base - hh}, {x, base - hh - hw * 0.8f}, {x + hw, base - hh}, {x + hw, base}};
    c.Fill(BoundsOf(house), [&](Vec2 p) { return SdPolygon(p, house); }, Hex(0x0a1510), 1.0f, Wrap::X);
    const Vec2 win(x, base - hh * 0.55f);
    c.Fill(CircleBounds(win, 6), [=](Vec2 p) { return SdRect(p, win, Vec2(4.0f, 5.0f)); }, Hex(0xffd98a, 0.9f), 1.0f, Wrap::X);
  }
  // Painted after the houses so that the nearer ground can cover their feet. The saucers follow
  // last, and their beams therefore tint hills and houses.
  FillBelow(c, [&](float x) { return 930.0f + 20.0f * LoopNoise(x / w, 9, 1926u, 3); }, Hex(0x0c1c14));
  const Vec2 saucers[] = {{200, 420}, {520, 300}, {880, 520}, {360, 120}, {660, 620}};
  const float widths[] = {230, 170, 200, 110, 140};
  for (int i = 0; i < 5; ++i) Saucer(c, saucers[i], widths[i], i == 0 || i == 2, uint32_t(i));
}

void InvasionBottom(Canvas& c) {
  const float w = float(c.Width()), h = float(c.Height());
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    // Scorched ground with craters; slime glows in the deepest ones.
    const float rock = TiledFbm(px, py, w, h, 0.01f, 0.01f, 1931u, 5);
    out = Scale(Hex(0x3b3a33), 0.8f + 0.35f * rock);
    // Six cells per side, with 6 also passed as the repeat, keep the craters continuous over both
    // borders.
    const Cell crater = Worley2(px / w * 6.0f, py / h * 6.0f, 1932u, 6, 6);
    const float r = crater.f1;
    const float rim = std::exp(-std::pow((r - 0.32f) * 14.0f, 2.0f));
    // Brightness peaks on the rim at r = 0.32, about 1.35 times, and sinks inside it. Smoothstep
    // gets its higher edge first here, so any replacement must accept falling edges.
    out = Scale(out, 1.0f + 0.35f * rim - 0.45f * Smoothstep(0.3f, 0.05f, r));
    // The id belongs to the whole crater, so it either glows or stays dry. The slime ends at r =
    // 0.2, well inside the rim.
    if (crater.id % 3u == 0u) out = Over(out, kSlime, 0.7f * Smoothstep(0.2f, 0.0f, r));
  });
}

}  // namespace

ThemeArt InvasionTheme() {
  ThemeArt t;
  t.name = "Invasion";
  t.lane.seed = 1000;
  t.lane.headLight = Hex(0x8c959e);
  t.lane.headDark = Hex(0x78818b);
  t.lane.midLight = Hex(0x828b95);
  t.lane.midDark = Hex(0x6d7680);
  t.lane.grainContrast = 0.07f;
  t.lane.grainFine = 0.2f;
  t.lane.seam = Hex(0x2a2f36, 0.5f);
  t.lane.foulLine.fill = kHazard;
  // Mixing 30% white into the slime keeps the arrows lighter than the glow around them.
  t.lane.arrows.fill = Mix(kSlime, Hex(0xffffff), 0.3f);
  t.lane.arrows.glow = WithAlpha(kSlime, 0.7f);
  t.lane.arrows.glowRadius = 5.0f;
  t.lane.dots.fill = Mix(kSlime, Hex(0xffffff), 0.3f);
  t.lane.dots.glow = WithAlpha(kSlime, 0.6f);
  t.lane.dots.glowRadius = 3.0f;
  t.lane.rangeFinders.fill = WithAlpha(kSlime, 0.7f);
  t.laneSurface = InvasionLanePlates;
  t.laneFinish = InvasionLaneHazard;
  t.gutter = InvasionGutter;
  t.top = InvasionTop;
  t.bottom = InvasionBottom;
  return t;
}

}  // namespace assetgen::textures
