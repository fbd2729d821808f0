// Neptune: the lane lies on the sea floor, boards tinted by the water and
// crossed by moving light.
#include "Noise.h"
#include "SceneryKit.h"
#include "ThemeArt.h"

namespace assetgen::textures {

namespace {

// Paints an underwater setting: light patterns over the boards and gutter, a reef scene as
// backdrop, and a rippled sand floor. The theme function at the end stores these painters in a
// ThemeArt together with the lane colours, and drawing happens when they are called with a Canvas.
// The lane painter tints existing boards, while the others begin by laying down their own base.
// Later strokes cover earlier ones, so scenery must be added from far to near. Positions, sizes
// and shapes are drawn from hashes with fixed seeds, one seed for each property in most loops.
void NeptuneLaneLight(Canvas& c, const LaneFrame&) {
  c.Shade([&](int x, int y, Rgba& out) {
    // Stretching y by 1.8 before sampling makes the light pattern shorter along the lane than
    // across it.
    const float light = Caustics(float(x) + 0.5f, (float(y) + 0.5f) * 1.8f, 70.0f, 1101u);
    out = Over(out, Hex(0xe8fff8), 0.38f * light);
  });
  // A few bubbles resting on the boards.
  for (int i = 0; i < 90; ++i) {
    const Vec2 p(Hash01(1102u, i) * float(c.Width()), Hash01(1103u, i) * float(c.Height()));
    const float r = 2.0f + 4.0f * Hash01(1104u, i);
    // The abs() leaves a ring about 1.4 pixels thick around a flattened ellipse; the extra 2 in
    // the bounds leaves room for the stroke outside r.
    c.Fill(CircleBounds(p, r + 2), [=](Vec2 q) { return std::abs(SdEllipse(q, p, Vec2(r, r * 0.5f))) - 0.7f; },
           Hex(0xeaffff, 0.55f));
  }
}

void NeptuneGutter(Canvas& c) {
  const float w = float(c.Width()), h = float(c.Height());
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    const float sand = TiledFbm(px, py, w, h, 0.05f, 0.02f, 1111u, 4);
    out = Scale(Hex(0x2f7d86), 1.0f + 0.15f * sand);
    // Passing w and h lets the light pattern repeat with the canvas, as TiledFbm does for the
    // sand. The lane's call has no such sizes.
    out = Over(out, Hex(0xd9fff7), 0.45f * Caustics(px, py, 64.0f, 1112u, w, h));
  });
  ChannelShading(c, 0.55f);
}

// Grows the coral with an explicit stack instead of recursion. A depth of 3 gives at most 15
// branches and 8 tips, and each further level roughly doubles both, so depth drives the cost.
void Coral(Canvas& c, Vec2 root, float size, uint32_t seed, Rgba color, int depth) {
  // Branching coral: each branch splits into two thinner ones.
  struct Branch {
    Vec2 from;
    float angle, length, width;
    int level;
  };
  // y points down, so -kPi / 2 grows upwards, with a lean of up to a quarter radian to either
  // side.
  std::vector<Branch> stack = {{root, -kPi / 2.0f + 0.5f * (Hash01(seed, 99) - 0.5f), size * 0.4f, size * 0.09f, 0}};
  int n = 0;
  while (!stack.empty()) {
    // Copied, not referenced: the entry is popped at once and the pushes below may reallocate the
    // stack.
    const Branch b = stack.back();
    stack.pop_back();
    const Vec2 to = b.from + Vec2(std::cos(b.angle), std::sin(b.angle)) * b.length;
    const float hw = b.width;
    c.Fill(Box{std::min(b.from.x, to.x) - hw, std::min(b.from.y, to.y) - hw, std::max(b.from.x, to.x) + hw,
               std::max(b.from.y, to.y) + hw},
           [=](Vec2 p) { return SdSegment(p, b.from, to, hw); }, color, 1.0f, Wrap::X);
    // Only branches that reach full depth get a round knob; one whose children were both dropped
    // ends plainly.
    if (b.level == depth)
      c.Fill(CircleBounds(to, hw * 1.6f), [=](Vec2 p) { return SdCircle(p, to, hw * 1.35f); }, color, 1.0f, Wrap::X);
    if (b.level < depth) {
      for (int side : {-1, 1}) {
        const float spread = 0.2f + 0.55f * Hash01(seed, n++);
        const float shrink = 0.55f + 0.3f * Hash01(seed, n++);
        // The hash stands first so that n advances even at level 0. Swapping the two tests would
        // skip a draw and change the shape of every later branch. Beyond the trunk, which has both
        // children, a child is dropped in about 15% of cases.
        if (Hash01(seed, n++) < 0.85f || b.level == 0)
          stack.push_back({to, b.angle + float(side) * spread, b.length * shrink, b.width * 0.75f, b.level + 1});
      }
    }
  }
}

// Heights are fixed pixel values that fit a picture about 1024 high, while x positions follow w.
void NeptuneTop(Canvas& c) {
  const float w = float(c.Width()), h = float(c.Height());
  VerticalGradient(c, {{0.0f, Hex(0x1d8fb0)}, {0.35f, Hex(0x0d5f86)}, {0.75f, Hex(0x06385a)}, {1.0f, Hex(0x05283f)}});
  // Shafts of light slanting down from the surface.
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    const float slant = (px + py * 0.25f) / w;
    // slant grows by exactly 1 across the width at a given height, so the looping noise meets
    // itself at the sides although the shafts lean.
    const float rays = Clamp01(0.5f + 0.9f * LoopNoise(slant, 14, 1121u, 2));
    out = Over(out, Hex(0xbff6ff), 0.22f * rays * rays * (1.0f - py / h));
    // The edges of Smoothstep run from high to low, so the shimmer is strongest at the surface and
    // gone at 18% of the depth.
    out = Over(out, Hex(0xe8ffff), 0.25f * Caustics(px, py * 3.0f, 64.0f, 1122u, w, 0.0f) * Smoothstep(0.18f, 0.0f, py / h));
  });
  // Far reef, then near reef.
  FillBelow(c, [&](float x) { return 690.0f + 70.0f * LoopNoise(x / w, 6, 1123u, 4); }, Hex(0x0a4660));
  // Strands are rooted between 860 and 900, before the near reef is filled, so the reef hides the
  // feet it reaches.
  for (int i = 0; i < 22; ++i) {
    const Vec2 root(Hash01(1124u, i) * w, 860.0f + 40.0f * Hash01(1125u, i));
    PaintStrand(c, root, 250.0f + 250.0f * Hash01(1126u, i), 16.0f, 22.0f, 1127u + uint32_t(i), Hex(0x1f7a4a, 0.95f), true);
  }
  FillBelow(c, [&](float x) { return 850.0f + 50.0f * LoopNoise(x / w, 9, 1128u, 4); }, Hex(0x0b3340));
  const Rgba corals[] = {Hex(0xff7a6b), Hex(0xf6a64a), Hex(0xd955a0), Hex(0xffc7a1)};
  for (int i = 0; i < 9; ++i) {
    // Each coral keeps to its own ninth of the width and moves by at most half of it, which
    // prevents two from sharing a root.
    const Vec2 root((float(i) + 0.5f * Hash01(1129u, i)) * w / 9.0f, 905.0f + 30.0f * Hash01(1130u, i));
    Coral(c, root, 90.0f + 130.0f * Hash01(1131u, i), 1132u + uint32_t(i), corals[i % 4], 3 + i % 3);
  }
  // Round sponges between the branches.
  for (int i = 0; i < 12; ++i) {
    const Vec2 p(Hash01(1142u, i) * w, 915.0f + 35.0f * Hash01(1143u, i));
    const float r = 18.0f + 22.0f * Hash01(1144u, i);
    const Rgba col = i % 2 ? Hex(0x8b5cc7) : Hex(0xe0c04a);
    c.Fill(CircleBounds(p, r), [=](Vec2 q) { return SdEllipse(q, p, Vec2(r, r * 0.75f)); }, col, 1.0f, Wrap::X);
    // max(a, -b) cuts the second ellipse out of the first. As it sits lower, a lighter crescent
    // remains along the top, 0.4 r thick in the middle: 8 pixels for r = 20.
    c.Fill(CircleBounds(p, r), [=](Vec2 q) { return std::max(SdEllipse(q, p, Vec2(r, r * 0.75f)), -SdEllipse(q, p + Vec2(0, r * 0.25f), Vec2(r * 0.9f, r * 0.6f))); },
           Scale(col, 1.25f), 1.0f, Wrap::X);
  }
  // Filled after corals and sponges so the sand covers whatever reaches down into it.
  FillBelow(c, [&](float x) { return 960.0f + 20.0f * LoopNoise(x / w, 12, 1133u, 3); }, Hex(0xc9ab72));
  // Schools of fish.
  for (int school = 0; school < 4; ++school) {
    const Vec2 centre(Hash01(1134u, school) * w, 200.0f + 380.0f * Hash01(1135u, school));
    const bool flip = school % 2 == 1;
    const Rgba col = school % 2 ? Hex(0xffd24a) : Hex(0x9fe3ff);
    for (int f = 0; f < 9; ++f) {
      // Steps of 16 keep the hash indices of the schools apart, since f stays below 9: school 1
      // uses 16 to 24.
      const Vec2 at = centre + Vec2((Hash01(1136u, school * 16 + f) - 0.5f) * 220.0f, (Hash01(1137u, school * 16 + f) - 0.5f) * 120.0f);
      PaintFish(c, at, 26.0f + 12.0f * Hash01(1138u, school * 16 + f), col, flip);
    }
  }
  // Rising bubbles.
  for (int i = 0; i < 60; ++i) {
    const Vec2 p(Hash01(1139u, i) * w, Hash01(1140u, i) * 820.0f);
    const float r = 3.0f + 9.0f * Hash01(1141u, i);
    c.Fill(CircleBounds(p, r + 2), [=](Vec2 q) { return std::abs(SdCircle(q, p, r)) - 1.0f; }, Hex(0xdfffff, 0.7f), 1.0f, Wrap::X);
    c.Fill(CircleBounds(p, r), [=](Vec2 q) { return SdCircle(q, p + Vec2(-r * 0.35f, -r * 0.35f), r * 0.25f); }, Hex(0xffffff, 0.8f), 1.0f, Wrap::X);
  }
}

void NeptuneBottom(Canvas& c) {
  const float w = float(c.Width()), h = float(c.Height());
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    // Sand ripples bent by noise, lit by caustics.
    const float bend = TiledFbm(px, py, w, h, 0.004f, 0.004f, 1151u, 3);
    // 24 is a whole number of waves over the height, so the ripples meet at the top and bottom
    // edges. A fraction would show as a break when the floor repeats.
    const float ripple = std::sin((py / h * 24.0f + bend * 3.0f) * kTau);
    out = Scale(Hex(0xcfb27a), 1.0f + 0.08f * ripple + 0.06f * TiledFbm(px, py, w, h, 0.3f, 0.3f, 1152u, 2));
    out = Over(out, Hex(0xfff9e0), 0.45f * Caustics(px, py, w / 12.0f, 1153u, w, h));
    // The tint comes after ripples and light so that it colours both; pebbles are painted later
    // and keep their own colours.
    out = Mix(out, Hex(0x2a8d96), 0.25f);  // the water's tint
  });
  // Pebbles and shells.
  for (int i = 0; i < 70; ++i) {
    const Vec2 p(Hash01(1154u, i) * w, Hash01(1155u, i) * h);
    const float r = 4.0f + 8.0f * Hash01(1156u, i);
    const Rgba col = i % 5 == 0 ? Hex(0xf2d0c0) : Hex(0x8a8a7a);
    // The shadow goes first so the pebble covers all but its offset part. Both calls need the same
    // shape and wrap, or they would part at the picture's edges.
    c.Shadow(CircleBounds(p, r), [=](Vec2 q) { return SdEllipse(q, p, Vec2(r, r * 0.7f)); }, Vec2(2, 3), 3, 0.3f, Wrap::Both);
    c.Fill(CircleBounds(p, r), [=](Vec2 q) { return SdEllipse(q, p, Vec2(r, r * 0.7f)); }, col, 1.0f, Wrap::Both);
  }
}

}  // namespace

// The foul line is given a glow here and the arrows an edge; mark settings not listed keep the
// defaults of ThemeArt.
ThemeArt NeptuneTheme() {
  ThemeArt t;
  t.name = "Neptune";
  t.lane.seed = 200;
  t.lane.headLight = Hex(0x7cc9c2);
  t.lane.headDark = Hex(0x4f9fa3);
  t.lane.midLight = Hex(0x62b2b8);
  t.lane.midDark = Hex(0x3f8b9a);
  t.lane.grainContrast = 0.16f;
  t.lane.seam = Hex(0x0d3d4a, 0.35f);
  t.lane.foulLine.fill = Hex(0xf2fdff);
  t.lane.foulLine.glow = Hex(0xbff6ff, 0.4f);
  t.lane.foulLine.glowRadius = 4.0f;
  t.lane.arrows.fill = Hex(0xff7f50);
  t.lane.arrows.edge = Hex(0xfff3e0);
  t.lane.arrows.edgeWidth = 0.12f;
  t.lane.dots.fill = Hex(0xffc94a);
  t.lane.dots.shape = MarkShape::Star;
  t.lane.rangeFinders.fill = Hex(0xdffbff, 0.6f);
  t.laneSurface = NeptuneLaneLight;
  t.gutter = NeptuneGutter;
  t.top = NeptuneTop;
  t.bottom = NeptuneBottom;
  return t;
}

}  // namespace assetgen::textures
