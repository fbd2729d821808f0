// Sweet: a wafer-pink lane with sprinkles in a land of sweets.
#include "Noise.h"
#include "SceneryKit.h"
#include "ThemeArt.h"

namespace assetgen::textures {

namespace {

const Rgba kSprinkles[] = {Hex(0xff4f81), Hex(0x4fc3f7), Hex(0xffd54f), Hex(0x81c784), Hex(0xba68c8), Hex(0xffffff)};

// Each sprinkle reserves four hash slots, i * 4 to i * 4 + 3, and uses the first three for x, y
// and angle, so no two indices share a draw. The same seed therefore repeats the same scatter.
void Sprinkle(Canvas& c, uint32_t seed, int i, Box area, float length, Wrap wrap) {
  const Vec2 p(area.x0 + (area.x1 - area.x0) * Hash01(seed, i * 4), area.y0 + (area.y1 - area.y0) * Hash01(seed, i * 4 + 1));
  const float a = Hash01(seed, i * 4 + 2) * kTau;
  const Vec2 d = Vec2(std::cos(a), std::sin(a)) * length * 0.5f;
  // The capsule reaches 0.5 + 0.22 = 0.72 of length from its centre, so a bound of one full length
  // never clips it. With length 7 the tips lie about 5 pixels out.
  c.Fill(CircleBounds(p, length), [=](Vec2 q) { return SdSegment(q, p - d, p + d, length * 0.22f); },
         kSprinkles[Hash(uint32_t(i) + seed) % 6u], 1.0f, wrap);
}

void SweetLaneSprinkles(Canvas& c, const LaneFrame&) {
  const Box all{0, 0, float(c.Width()), float(c.Height())};
  for (int i = 0; i < 900; ++i) Sprinkle(c, 1301u, i, all, 7.0f, Wrap::None);
}

void SweetLaneCandyStripe(Canvas& c, const LaneFrame& f) {
  // The foul line as a candy-cane ribbon.
  const float y = f.PxY(LaneFrame::kFoulLineZ), half = 0.8f * f.ScaleY();
  c.Shade([&](int x, int yy, Rgba& out) {
    const float py = float(yy) + 0.5f;
    if (std::abs(py - y) > half) return;
    // Counting rows twice slants the stripes: the pattern repeats every 24 pixels across but every
    // 12 down.
    const float stripe = std::fmod(float(x) + py * 2.0f, 24.0f);
    // Red fills the first 12 of each 24 steps and fades over one step at either side: stripe 0.5
    // gives half red, stripe 6 full red. The other 12 keep the colour already on the lane.
    if (stripe < 12.0f) out = Mix(out, Hex(0xe53950), Clamp01(std::min(stripe, 12.0f - stripe)));
  });
}

void SweetGutter(Canvas& c) {
  c.Shade([&](int x, int y, Rgba& out) {
    const float s = std::fmod(float(x) + float(y), 128.0f);  // 128 divides the height: the twist repeats
    // Half of each 128-pixel turn is red. At s = 0 the blend is 0.5, from 1 to 63 it is full, and
    // from 64 on the second factor forces it to zero.
    const float red = Clamp01(std::min(s, 64.0f - s) + 0.5f) * (s < 64.0f ? 1.0f : 0.0f);
    out = Mix(Hex(0xfff5f7), Hex(0xe53950), red);
  });
  // The twist overwrites every pixel, so the channel shading has to come after it to show.
  ChannelShading(c, 0.35f);
}

// base is the foot of the stick, and since y grows downwards the head sits at base.y - height. The
// head's shadow is cast after the stick is drawn, so it falls on the stick too.
void Lollipop(Canvas& c, Vec2 base, float height, float radius, Rgba a, Rgba b) {
  const Vec2 top(base.x, base.y - height);
  c.Fill(Box{base.x - 6, top.y, base.x + 6, base.y}, [=](Vec2 p) { return SdSegment(p, base, top, 5.0f); }, Hex(0xfafafa), 1.0f, Wrap::X);
  c.Shadow(CircleBounds(top, radius), [=](Vec2 p) { return SdCircle(p, top, radius); }, Vec2(6, 8), 8, 0.2f, Wrap::X);
  c.Fill(CircleBounds(top, radius), [=](Vec2 p) { return SdCircle(p, top, radius); }, a, 1.0f, Wrap::X);
  // Spiral stripes: bands of angle plus radius.
  c.Fill(CircleBounds(top, radius), [=](Vec2 p) {
    const Vec2 d = p - top;
    // The angle term spans four whole periods round the circle, so the jump of atan2 from half a
    // turn to minus half a turn shifts the phase by 4 and leaves no seam. The radius term adds 2.5
    // periods from centre to rim, which bends the bands into a spiral.
    const float phase = std::atan2(d.y, d.x) / kTau * 4.0f + glm::length(d) / radius * 2.5f;
    // Stripes cover 0.44 of each period: phase 1.9 gives 0.1 - 0.22, inside the band, while 1.5
    // gives 0.5 - 0.22, outside it.
    const float band = std::abs(phase - std::round(phase)) - 0.22f;
    // Taking the larger distance keeps the bands within a disc 2 pixels smaller, leaving a rim of
    // the base colour. The factor on band turns phase units into something like pixels, to suit
    // the disc's distance.
    return std::max(SdCircle(p, top, radius - 2.0f), band * radius * 0.8f);
  }, b, 1.0f, Wrap::X);
  c.Fill(CircleBounds(top, radius), [=](Vec2 p) { return SdCircle(p, top + Vec2(-radius * 0.4f, -radius * 0.4f), radius * 0.18f); },
         Hex(0xffffff, 0.6f), 1.0f, Wrap::X);
}

void Gumdrop(Canvas& c, Vec2 base, float size, Rgba color) {
  auto sdf = [=](Vec2 p) {
    const Vec2 centre = base - Vec2(0, size * 0.45f);
    // The ellipse dips 0.25 of size below the base, and the second term cuts it flat there. For
    // size 60 it would run from 69 pixels above the base to 15 below, and only the part above
    // stays.
    return std::max(SdEllipse(p, centre, Vec2(size * 0.55f, size * 0.7f)), p.y - base.y);
  };
  const Box box{base.x - size, base.y - size * 1.3f, base.x + size, base.y};
  c.Shadow(box, sdf, Vec2(5, 3), 6, 0.2f, Wrap::X);
  c.Fill(box, sdf, color, 1.0f, Wrap::X);
  // The seed comes from the position, so gumdrops at different places get different sugar grains.
  // base.x must not be negative, because converting a negative float to unsigned is undefined.
  Sparkles(c, uint32_t(base.x * 7.0f), 10, Box{base.x - size * 0.4f, base.y - size * 1.0f, base.x + size * 0.4f, base.y - size * 0.1f},
           Hex(0xffffff, 0.8f), 2.0f, 4.0f);
}

void SweetTop(Canvas& c) {
  const float w = float(c.Width());
  // The scene is painted from back to front, and each FillBelow covers whatever earlier steps left
  // beneath its curve, so the order of the steps is the depth order.
  VerticalGradient(c, {{0.0f, Hex(0xa8d8ff)}, {0.45f, Hex(0xe3c8f5)}, {0.75f, Hex(0xffd3e6)}, {1.0f, Hex(0xffe6ef)}});
  for (int i = 0; i < 7; ++i) {
    const Vec2 p(Hash01(1311u, i) * w, 80.0f + 330.0f * Hash01(1312u, i));
    PaintCloud(c, p, 160.0f + 140.0f * Hash01(1313u, i), i % 2 ? Hex(0xffc1e3, 0.95f) : Hex(0xfff0fa, 0.95f), 1314u + uint32_t(i));
  }
  FillBelow(c, [&](float x) { return 560.0f + 90.0f * LoopNoise(x / w, 3, 1315u, 2); }, Hex(0xb8f0d8));
  FillBelow(c, [&](float x) { return 680.0f + 70.0f * LoopNoise(x / w, 4, 1316u, 2); }, Hex(0xffb3cf));
  // Chocolate river with a cream edge.
  FillBelow(c, [&](float x) { return 780.0f + 25.0f * std::sin(x / w * kTau * 3.0f); }, Hex(0xfff4e6));
  // The same wave drawn 15 pixels lower leaves a cream strip 15 pixels high. Three whole cycles
  // across the width make the left and right ends meet, so change both lines together.
  FillBelow(c, [&](float x) { return 795.0f + 25.0f * std::sin(x / w * kTau * 3.0f); }, Hex(0x7b4a2e));
  const Rgba pops[][2] = {{Hex(0xff6f91), Hex(0xfff3f6)}, {Hex(0x6fd3ff), Hex(0xffffff)}, {Hex(0xffd166), Hex(0xff6f91)},
                           {Hex(0x9b8cff), Hex(0xfff3f6)}, {Hex(0x7be0a6), Hex(0xffffff)}};
  for (int i = 0; i < 6; ++i) {
    // Each lollipop stays between 0.3 and 0.7 of its own sixth of the width, so neighbouring
    // sticks are at least 0.6 of a slot apart.
    const float x = (float(i) + 0.3f + 0.4f * Hash01(1317u, i)) * w / 6.0f;
    const auto& col = pops[i % 5];
    Lollipop(c, Vec2(x, 760.0f + 40.0f * Hash01(1318u, i)), 200.0f + 120.0f * Hash01(1319u, i), 55.0f + 25.0f * Hash01(1320u, i), col[0], col[1]);
  }
  FillBelow(c, [&](float x) { return 905.0f + 30.0f * LoopNoise(x / w, 6, 1321u, 2); }, Hex(0xffe0ec));
  const Rgba drops[] = {Hex(0xff5d8f), Hex(0x5dd39e), Hex(0xffb347), Hex(0x8e7dff), Hex(0x4fc3f7)};
  for (int i = 0; i < 11; ++i) {
    const Vec2 base((float(i) + Hash01(1322u, i)) * w / 11.0f, 990.0f + 20.0f * Hash01(1323u, i));
    Gumdrop(c, base, 45.0f + 25.0f * Hash01(1324u, i), drops[i % 5]);
  }
}

void SweetBottom(Canvas& c) {
  const float w = float(c.Width()), h = float(c.Height());
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    // Frosting swirls: soft ridges of two pinks.
    const float swirl = TiledFbm(px, py, w, h, 0.006f, 0.006f, 1331u, 4);
    // The sine folds the smooth noise into repeated ridges, and a larger factor packs them closer.
    // The next line maps its range of -1 to 1 onto a blend of 0 to 1.
    const float ridge = std::sin(swirl * 18.0f);
    out = Mix(Hex(0xffc6da), Hex(0xffe3ee), 0.5f + 0.5f * ridge);
    out = Scale(out, 1.0f + 0.03f * TiledFbm(px, py, w, h, 0.3f, 0.3f, 1332u, 2));
  });
  const Box all{0, 0, w, h};
  // The floor noise is tiled both ways, so sprinkles wrap on both axes too; without that, those
  // crossing an edge would be cut off at the seam.
  for (int i = 0; i < 700; ++i) Sprinkle(c, 1333u, i, all, 14.0f, Wrap::Both);
}

}  // namespace

ThemeArt SweetTheme() {
  ThemeArt t;
  t.name = "Sweet";
  t.lane.seed = 400;
  t.lane.headLight = Hex(0xffdbe6);
  t.lane.headDark = Hex(0xf7bccd);
  t.lane.midLight = Hex(0xffe9d2);
  t.lane.midDark = Hex(0xf6d1ad);
  t.lane.grainContrast = 0.08f;
  t.lane.seam = Hex(0xc9788f, 0.35f);
  t.lane.foulLine.fill = Hex(0xfff7f9);
  t.lane.arrows.fill = Hex(0x5b3222);
  t.lane.arrows.edge = Hex(0xfff3f6);
  t.lane.arrows.edgeWidth = 0.14f;
  t.lane.dots.fill = Hex(0xe63963);
  t.lane.dots.shape = MarkShape::Heart;
  t.lane.rangeFinders.fill = Hex(0x5b3222, 0.6f);
  t.laneSurface = SweetLaneSprinkles;
  t.laneFinish = SweetLaneCandyStripe;
  t.gutter = SweetGutter;
  t.top = SweetTop;
  t.bottom = SweetBottom;
  return t;
}

}  // namespace assetgen::textures
