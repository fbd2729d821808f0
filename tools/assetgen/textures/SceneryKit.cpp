/*
 * Supplies the shared ingredients of the theme pictures. Some functions return a strength or noise
 * value for one pixel position, to be used inside a caller's own Shade loop; others draw straight
 * onto a Canvas, with Shade for picture-wide effects and Fill or Glow for bounded shapes. Drawing
 * mostly blends over or scales what is already there, so call order decides the result, and
 * VerticalGradient replaces the colour outright, which makes it a first step. Patterns tile
 * because their lattice periods are whole numbers of cells across the picture.
 */
#include "SceneryKit.h"

#include "Noise.h"

namespace assetgen::textures {

void VerticalGradient(Canvas& canvas, const std::vector<ColourStop>& stops) {
  const float h = float(canvas.Height());
  canvas.Shade([&](int, int y, Rgba& c) { c = GradientAt(stops, (float(y) + 0.5f) / h); });
}

float LoopNoise(float x, int cells, uint32_t seed, int octaves) {
  // A one-dimensional slice through 2D noise at a fixed y. x covers `cells` lattice units, which
  // is also the period, so the values at 0 and 1 meet.
  return Fbm2(x * float(cells), 0.37f, seed, octaves, cells, 0);
}

void FillBelow(Canvas& canvas, const std::function<float(float)>& curve, Rgba color, float feather) {
  const int w = canvas.Width();
  // The curve depends on x alone, so it is evaluated once per column instead of once per pixel.
  std::vector<float> heights(static_cast<size_t>(w));
  for (int x = 0; x < w; ++x) heights[size_t(x)] = curve(float(x) + 0.5f);
  canvas.Shade([&](int x, int y, Rgba& c) {
    const float d = heights[size_t(x)] - (float(y) + 0.5f);
    // d is positive above the curve. Coverage is one half on the curve itself; with feather 1.2 it
    // reaches 0 at 0.6 pixels above and 1 at 0.6 below. feather is a divisor and must be above
    // zero.
    const float coverage = Clamp01(0.5f - d / feather);
    if (coverage > 0.0f) c = Over(c, color, coverage);
  });
}

void Sparkles(Canvas& canvas, uint32_t seed, int count, Box region, Rgba color, float minRadius, float maxRadius,
              Wrap wrap) {
  for (int i = 0; i < count; ++i) {
    const Vec2 c(region.x0 + (region.x1 - region.x0) * Hash01(seed, i * 3),
                 region.y0 + (region.y1 - region.y0) * Hash01(seed, i * 3 + 1));
    const float t = Hash01(seed, i * 3 + 2);
    // Squaring t favours small sparkles: a draw of 0.5 gives only a quarter of the way from
    // minRadius to maxRadius.
    const float r = minRadius + (maxRadius - minRadius) * t * t;
    Rgba col = color;
    col.a *= 0.5f + 0.5f * Hash01(seed + 1u, i);
    canvas.Glow(CircleBounds(c, r), [=](Vec2 p) { return SdCircle(p, c, r * 0.5f); }, col, r * 0.6f, wrap);
  }
}

void Clouds(Canvas& canvas, uint32_t seed, float top, float bottom, Rgba color, float coverage, float scale) {
  const float w = float(canvas.Width());
  const int cells = std::max(1, int(scale));
  canvas.Shade([&](int x, int y, Rgba& c) {
    const float py = float(y) + 0.5f;
    if (py < top || py > bottom) return;
    const float band = std::sin((py - top) / (bottom - top) * kPi);
    // Both axes divide by the width, so cloud proportions don't change with picture height; the
    // 2.2 packs cells closer vertically, which makes the clouds wider than tall.
    const float n = Fbm2((float(x) + 0.5f) / w * float(cells), py / w * float(cells) * 2.2f, seed, 5, cells, 0);
    // Higher coverage lowers the threshold: at 0.4, density starts where the remapped noise passes
    // 0.6 and is full at 0.95. The band factor fades it to nothing at top and bottom.
    const float density = Smoothstep(1.0f - coverage, 1.0f - coverage + 0.35f, 0.5f + 0.5f * n) * band;
    if (density > 0.0f) c = Over(c, color, density);
  });
}

void Grit(Canvas& canvas, uint32_t seed, float amount, float cellsAcross) {
  const int cx = int(cellsAcross);
  // Keeps the cells about square: 256 across a 512 x 256 picture gives 128 down. The minimum of 1
  // matters because only a positive period wraps.
  const int cy = std::max(1, int(cellsAcross * float(canvas.Height()) / float(canvas.Width())));
  const float sx = float(cx) / float(canvas.Width()), sy = float(cy) / float(canvas.Height());
  canvas.Shade([&](int x, int y, Rgba& c) {
    const float n = Perlin2((float(x) + 0.5f) * sx, (float(y) + 0.5f) * sy, seed, cx, cy);
    c = Scale(c, 1.0f + amount * n);
  });
}

void ChannelShading(Canvas& canvas, float strength) {
  const float w = float(canvas.Width());
  canvas.Shade([&](int x, int, Rgba& c) {
    const float u = (float(x) + 0.5f) / w;
    const float depth = std::sin(u * kPi);  // 1 at the channel's bottom, 0 at its lips
    // Two darkenings add up: a broad one following the channel's curve and a rim in the outer 4
    // percent. At the very lip they approach 0.85 * strength, so strength 0.5 leaves about 0.575
    // of the colour; the middle is unchanged.
    c = Scale(c, 1.0f - strength * (1.0f - depth) * 0.6f - strength * 0.25f * (1.0f - Smoothstep(0.0f, 0.04f, std::min(u, 1.0f - u))));
  });
}


std::vector<Vec2> PinSilhouette(Vec2 base, float height, float widthScale) {
  // Radius by height, in inches of a 15-inch pin.
  static const float profile[][2] = {{0.0f, 1.02f},  {0.75f, 1.42f}, {2.25f, 1.92f}, {3.4f, 2.22f},  {4.5f, 2.38f},
                                     {5.9f, 2.30f},  {7.25f, 2.0f},  {8.6f, 1.45f},  {9.4f, 1.06f},  {10.0f, 0.9f},
                                     {10.9f, 0.96f}, {11.75f, 1.15f}, {12.6f, 1.25f}, {13.5f, 1.26f}, {14.25f, 1.05f},
                                     {14.75f, 0.62f}, {15.0f, 0.0f}};
  const float s = height / 15.0f;
  std::vector<Vec2> right, pts;
  for (const auto& row : profile) right.emplace_back(row[1] * s * widthScale, -row[0] * s);
  for (const auto& p : right) pts.push_back(base + p);
  // Comes back down the left side to make one closed loop. The crown has radius 0 and is skipped,
  // as its mirror image would be the same point: 17 rows give 33 points.
  for (auto it = right.rbegin(); it != right.rend(); ++it)
    if (it->x > 0.0f) pts.push_back(base + Vec2(-it->x, it->y));
  return pts;
}

float TiledFbm(float px, float py, float w, float h, float freqX, float freqY, uint32_t seed, int octaves) {
  // Rounded to whole cells so the tile's edges meet: 512 pixels at 0.006 is 3.07, hence 3 cells.
  // At least 1, since a period of 0 would turn wrapping off.
  const int cx = std::max(1, int(std::lround(w * freqX)));
  const int cy = std::max(1, int(std::lround(h * freqY)));
  return Fbm2(px / w * float(cx), py / h * float(cy), seed, octaves, cx, cy);
}

float WoodGrain(float px, float py, float w, float h, uint32_t seed) {
  const float warp = TiledFbm(px, py, w, h, 0.02f, 0.003f, seed, 3);
  // A whole number of sine cycles across the tile keeps the rings seamless: a width of 256 gives
  // 12.2, rounded to 12.
  const float waves = std::max(1.0f, std::round(w * 0.3f / kTau));
  const float rings = std::sin(px / w * kTau * waves + warp * 9.0f);
  const float streak = TiledFbm(px, py, w, h, 0.15f, 0.004f, seed + 7u, 3);
  return 0.5f * (rings * rings * rings) + 0.7f * streak;
}


float Caustics(float px, float py, float cellPx, uint32_t seed, float w, float h) {
  const int periodX = w > 0.0f ? int(std::lround(w / cellPx)) : 0;
  const int periodY = h > 0.0f ? int(std::lround(h / cellPx)) : 0;
  float light = 0.0f;
  for (int layer = 0; layer < 2; ++layer) {
    const float scale = layer == 0 ? 1.0f : 2.0f;
    const float x = px / cellPx * scale, y = py / cellPx * scale;
    // The warp runs on the cells' own lattice so that it repeats with them.
    const int px2 = periodX * int(scale), py2 = periodY * int(scale);
    const float wx = 0.35f * Perlin2(x + 0.37f, y + 0.71f, seed + 40u + uint32_t(layer), px2, py2);
    const float wy = 0.35f * Perlin2(x + 0.53f, y + 0.19f, seed + 50u + uint32_t(layer), px2, py2);
    const Cell c = Worley2(x + wx, y + wy, seed + uint32_t(layer), periodX * int(scale), periodY * int(scale));
    // f2 - f1 is 0 on a cell border, so light peaks there and is gone once the difference reaches
    // a third of a cell. Cubing thins the lines: a difference of 0.1 gives 0.7, then 0.343.
    const float edge = 1.0f - Clamp01((c.f2 - c.f1) * 3.0f);
    light += (layer == 0 ? 0.7f : 0.45f) * edge * edge * edge;
  }
  return Clamp01(light);
}

void PaintFish(Canvas& canvas, Vec2 centre, float length, Rgba color, bool flip, Wrap wrap) {
  const float dir = flip ? -1.0f : 1.0f;
  const Vec2 tail = centre - Vec2(dir * length * 0.5f, 0.0f);
  const std::vector<Vec2> fin = {tail + Vec2(dir * length * 0.08f, 0.0f), tail - Vec2(dir * length * 0.22f, length * 0.2f),
                                 tail - Vec2(dir * length * 0.22f, -length * 0.2f)};
  const Vec2 radii(length * 0.42f, length * 0.17f);
  // Taking the smaller distance joins body and fin into one shape, so a translucent colour is not
  // blended twice where they overlap.
  canvas.Fill(CircleBounds(centre, length * 0.8f), [=](Vec2 p) { return std::min(SdEllipse(p, centre, radii), SdPolygon(p, fin)); },
              color, 1.0f, wrap);
}

void PaintStrand(Canvas& canvas, Vec2 root, float height, float width, float sway, uint32_t seed, Rgba color,
                 bool upwards, Wrap wrap) {
  const int segments = std::max(4, int(height / 12.0f));
  Vec2 prev = root;
  const float dir = upwards ? -1.0f : 1.0f;
  for (int i = 1; i <= segments; ++i) {
    const float t = float(i) / float(segments);
    const float bend = sway * (std::sin(t * 5.0f + Hash01(seed, 1) * kTau) + 0.5f * Perlin2(t * 3.0f, 0.5f, seed));
    // Multiplying the bend by t pins the strand at its root and lets the tip swing furthest.
    const Vec2 next = root + Vec2(bend * t, dir * height * t);
    const float half = width * (1.0f - 0.7f * t) * 0.5f;
    canvas.Fill(Box{std::min(prev.x, next.x) - half, std::min(prev.y, next.y) - half, std::max(prev.x, next.x) + half,
                    std::max(prev.y, next.y) + half},
                [=](Vec2 p) { return SdSegment(p, prev, next, half); }, color, 1.0f, wrap);
    prev = next;
  }
}


void DashedLine(Canvas& canvas, Vec2 a, Vec2 b, float dash, float gap, float halfWidth, Rgba color, Wrap wrap) {
  const float length = glm::length(b - a);
  if (length <= 0.0f) return;
  const Vec2 dir = (b - a) / length;
  // The last dash is cut short at b: over length 90 with dash 12 and gap 8 it runs from 80 to 90.
  // dash + gap must be positive, or the loop never ends.
  for (float t = 0.0f; t < length; t += dash + gap) {
    const Vec2 p0 = a + dir * t, p1 = a + dir * std::min(t + dash, length);
    canvas.Fill(Box{std::min(p0.x, p1.x) - halfWidth, std::min(p0.y, p1.y) - halfWidth, std::max(p0.x, p1.x) + halfWidth,
                    std::max(p0.y, p1.y) + halfWidth},
                [=](Vec2 p) { return SdSegment(p, p0, p1, halfWidth); }, color, 1.0f, wrap);
  }
}

void PaintCloud(Canvas& canvas, Vec2 c, float width, Rgba color, uint32_t seed, Wrap wrap) {
  std::vector<Vec3> puffs;  // x, y, radius
  const int count = 6;
  for (int i = 0; i < count; ++i) {
    const float t = (float(i) + 0.5f) / float(count) - 0.5f;
    // Puffs shrink towards the sides: the size factor is about 0.99 for the middle pair and 0.69
    // for the outermost.
    const float r = width * (0.16f + 0.1f * Hash01(seed, i)) * (1.0f - 0.9f * t * t * 2.0f);
    puffs.emplace_back(c.x + t * width * 0.8f, c.y - r * 0.35f, r);
  }
  const float flat = c.y + width * 0.06f;
  canvas.Fill(Box{c.x - width * 0.6f, c.y - width * 0.4f, c.x + width * 0.6f, flat + 2.0f},
              [=](Vec2 p) {
                float d = 1e9f;
                for (const Vec3& q : puffs) d = std::min(d, SdCircle(p, Vec2(q.x, q.y), q.z));
                return std::max(d, p.y - flat);  // flat underside
              },
              color, 1.0f, wrap);
}


float MarbleVeins(float px, float py, float w, float h, uint32_t seed) {
  const float warp = TiledFbm(px, py, w, h, 0.004f, 0.004f, seed, 5);
  // Whole cycles, 3 across and 2 down, let the slanting veins tile; a vein runs wherever the sine
  // crosses zero.
  const float v = std::abs(std::sin((px / w * 3.0f + py / h * 2.0f) * kTau + warp * 6.0f));
  return std::pow(1.0f - v, 6.0f);
}

float Masonry(float px, float py, float blockW, float blockH, uint32_t* blockId) {
  const int row = int(std::floor(py / blockH));
  // Odd rows shift by half a block: with blockW 40, px 30 in row 1 becomes 50, which is column 1,
  // 10 pixels from its left joint.
  const float shifted = px + (row % 2 ? blockW * 0.5f : 0.0f);
  const int col = int(std::floor(shifted / blockW));
  if (blockId) *blockId = Hash(col, row, 0, 77u);
  const float gx = shifted - float(col) * blockW, gy = py - float(row) * blockH;
  const float edge = std::min(std::min(gx, blockW - gx), std::min(gy, blockH - gy));
  return 1.0f - Smoothstep(1.0f, 4.0f, edge);
}

}  // namespace assetgen::textures
