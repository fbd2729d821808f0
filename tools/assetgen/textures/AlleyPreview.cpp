#include "AlleyPreview.h"

#include "SceneryKit.h"
#include "ThemeArt.h"

#include <cstdio>
#include <memory>

namespace assetgen::textures {

namespace {

// Camera: eye `kEyeHeight` above the floor at z = kEyeZ, looking down -z.
constexpr float kFocal = 420.0f;
constexpr float kEyeHeight = 40.0f;
constexpr float kEyeZ = 70.0f;
constexpr float kWallDepth = 860.0f;  // from the eye to the back wall
constexpr float kGutterWorldWidth = 10.7f;
constexpr float kGroundRepeat = 120.0f;

// Box-filtered copies at halving sizes, to sample far rows without shimmer.
struct Mips {
  explicit Mips(const Canvas& base) {
    levels.push_back(&base);
    while (levels.back()->Width() >= 8 && levels.back()->Height() >= 8 && owned.size() < 8) {
      owned.push_back(std::make_unique<Canvas>(levels.back()->Downsampled(2)));
      levels.push_back(owned.back().get());
    }
  }
  // u, v in base-picture pixels; footprint in base pixels.
  Rgba Sample(float u, float v, float footprint, Wrap wrap) const {
    const int level = std::clamp(int(std::floor(std::log2(std::max(footprint, 1.0f)))), 0, int(levels.size()) - 1);
    const float s = float(1 << level);
    return levels[size_t(level)]->Sample(u / s, v / s, wrap);
  }
  std::vector<const Canvas*> levels;
  std::vector<std::unique_ptr<Canvas>> owned;
};

}  // namespace

std::string AlleyPreviewPath(int themeNumber) {
  char name[32];
  std::snprintf(name, sizeof name, "AlleyPreviews/level_%02d", themeNumber);
  return name;
}

Canvas PaintAlleyPreview(const Canvas& lane, const Canvas& gutter, const Canvas& top,
                         const Canvas& bottom) {
  Canvas c(kPreviewSize, kPreviewSize);
  const float size = float(kPreviewSize);
  const float wallY = size * 0.46f;
  const float horizon = wallY - kFocal * kEyeHeight / kWallDepth;
  const float cx = size * 0.5f;
  const Mips laneMips(lane), gutterMips(gutter), groundMips(bottom);
  LaneFrame frame;
  frame.width = lane.Width();
  frame.height = lane.Height();
  // The backdrop shows the lower three quarters of the theme's top picture.
  const float wallScale = wallY / (float(top.Height()) * 0.75f);

  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    if (py < wallY) {
      const float u = (px - cx) / wallScale + float(top.Width()) * 0.5f;
      const float v = float(top.Height()) * 0.25f + py / wallScale;
      out = top.Sample(u, v, Wrap::X);
      return;
    }
    // Several samples along the view ray's footprint per pixel.
    Rgba sum(0.0f);
    const int samples = 4;
    for (int s = 0; s < samples; ++s) {
      const float sy = py - 0.5f + (float(s) + 0.5f) / float(samples);
      const float depth = kFocal * kEyeHeight / (sy - horizon);
      const float wx = (px - cx) * depth / kFocal;
      const float z = kEyeZ - depth;
      const float pxPerUnitAcross = kFocal / depth;  // screen pixels per world unit
      const float ax = std::abs(wx);
      Rgba col;
      if (ax <= LaneFrame::kHalfWidth) {
        const float foot = frame.ScaleX() / pxPerUnitAcross;
        col = laneMips.Sample(frame.PxX(wx), frame.PxY(std::max(z, LaneFrame::kFarZ)), foot, Wrap::None);
      } else if (ax <= LaneFrame::kHalfWidth + kGutterWorldWidth) {
        const float across = (ax - LaneFrame::kHalfWidth) / kGutterWorldWidth;
        const float gscale = float(gutter.Width()) / kGutterWorldWidth;
        col = gutterMips.Sample(across * float(gutter.Width()), -z * gscale, gscale / pxPerUnitAcross, Wrap::Y);
      } else {
        const float gscale = float(bottom.Width()) / kGroundRepeat;
        col = groundMips.Sample(wx * gscale, -z * gscale, gscale / pxPerUnitAcross, Wrap::Both);
      }
      // Distance haze towards the back keeps the eye on the lane.
      const float haze = Smoothstep(200.0f, kWallDepth, depth) * 0.25f;
      sum += Mix(col, Scale(top.Sample(float(top.Width()) * 0.5f, float(top.Height()) * 0.9f), 0.8f), haze);
    }
    out = sum / float(samples);
    out.a = 1.0f;
  });

  // Ten pins on the deck, back row first so nearer pins overlap.
  const float rows[4][4] = {{-3.0f, -1.0f, 1.0f, 3.0f}, {-2.0f, 0.0f, 2.0f, 0.0f}, {-1.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}};
  const int perRow[4] = {4, 3, 2, 1};
  for (int r = 0; r < 4; ++r) {
    const float z = -735.0f - 12.0f * float(3 - r);
    const float depth = kEyeZ - z;
    const float pinH = kFocal * 17.35f / depth;
    for (int i = 0; i < perRow[r]; ++i) {
      const float wx = rows[r][i] * 6.94f;
      const Vec2 base(cx + wx * kFocal / depth, horizon + kFocal * kEyeHeight / depth);
      const auto pin = PinSilhouette(base, pinH, 1.1f);
      const Box box = BoundsOf(pin);
      c.Fill(box, [&](Vec2 p) { return SdPolygon(p, pin); }, Hex(0xf7f4ee), 0.8f);
      const float stripeY = base.y - pinH * 0.66f;
      c.Fill(box, [&](Vec2 p) { return std::max(SdPolygon(p, pin), std::abs(p.y - stripeY) - pinH * 0.05f); },
             Hex(0xc8262d), 0.8f);
    }
  }

  // Vignette and a dark frame for the tile's edge.
  c.Shade([&](int x, int y, Rgba& out) {
    const Vec2 q = (Vec2(float(x), float(y)) + 0.5f) / size - 0.5f;
    out = Scale(out, 1.0f - 0.45f * Smoothstep(0.3f, 0.75f, glm::length(q)));
    const float edge = std::min(std::min(float(x), float(y)), std::min(size - 1.0f - float(x), size - 1.0f - float(y)));
    if (edge < 6.0f) out = Mix(Hex(0x101014), out, Smoothstep(2.0f, 6.0f, edge) * 0.4f);
  });
  return c;
}

}  // namespace assetgen::textures
