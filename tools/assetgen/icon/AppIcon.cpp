// The application icon the desktop shows: a night-blue tile with a lane
// running into it, a pin with red neck stripes and the blue ball rolling at it.
// Painted at twice the size and averaged down for smooth edges.
#include "Generator.h"
#include "atlases/PinShape.h"
#include "common/Canvas.h"
#include "common/Gradient.h"

namespace assetgen::icon {

namespace {

// Shapes are laid out in this 256-unit square, and the painters multiply every position by s to
// reach the enlarged canvas.
constexpr int kSize = 256;
constexpr int kSupersample = 2;

void PaintTile(Canvas& c, float s) {
  const Sdf tile = RoundedRect({128 * s, 128 * s}, {120 * s, 120 * s}, 46 * s);
  const std::vector<ColourStop> night{{0.0f, Hex(0x2a4a9c)}, {1.0f, Hex(0x0c1533)}};
  c.ForEachPixel({0, 0, kSize * s, kSize * s}, Wrap::None, [&](Vec2 p, Rgba& dst) {
    // Turns signed distance into coverage over one canvas pixel: -0.5 is full, 0 is half, 0.5 is
    // none.
    const float cover = Clamp01(0.5f - tile(p));
    if (cover > 0.0f) dst = Over(dst, GradientAt(night, p.y / (kSize * s)), cover);
  });
  // Intersecting with the tile keeps the rim from spilling past the tile's edge.
  c.Fill({0, 0, kSize * s, kSize * s}, Intersect(Outline(tile, 3 * s), tile), Hex(0x8fb0ff, 0.8f));
}

// The lane widens from 48 units at the top to 172 at the bottom, which gives the perspective. It
// is clipped to a tile shrunk by 3 units so that the rim stays visible.
void PaintLane(Canvas& c, float s) {
  const std::vector<Vec2> lane{{104 * s, 40 * s}, {152 * s, 40 * s}, {214 * s, 230 * s}, {42 * s, 230 * s}};
  const Sdf tile = RoundedRect({128 * s, 128 * s}, {120 * s, 120 * s}, 46 * s);
  const std::vector<ColourStop> wood{{0.0f, Hex(0x9a6a3a)}, {1.0f, Hex(0xe8b878)}};
  const Sdf shape = Intersect(Polygon(lane), Grow(tile, -3 * s));
  c.ForEachPixel(BoundsOf(lane), Wrap::None, [&](Vec2 p, Rgba& dst) {
    const float cover = Clamp01(0.5f - shape(p));
    // The gradient spans the lane's own height, 40 to 230, so y = 135 falls halfway.
    if (cover > 0.0f) dst = Over(dst, GradientAt(wood, (p.y - 40 * s) / (190 * s)), cover);
  });
}

void PaintPin(Canvas& c, float s) {
  const Vec2 top{150 * s, 46 * s};
  const float height = 132 * s;
  const Sdf pin = atlases::PinSilhouette(top, height);
  const Box bounds{top.x - 0.3f * height, top.y, top.x + 0.3f * height, top.y + height};
  // The shadow goes down first so that the body covers the part beneath it.
  c.Shadow(bounds, pin, {5 * s, 4 * s}, 6 * s, 0.45f);
  c.Fill(bounds, pin, Hex(0xf7f4ee), kSupersample);
  for (float at : atlases::kPinStripeAt) {
    const Sdf band = RoundedRect({top.x, top.y + at * height}, {0.3f * height, 0.022f * height}, 0.0f);
    // The bands are plain rectangles; cutting them with the silhouette makes them end at the pin's
    // curved sides.
    c.Fill(bounds, Intersect(pin, band), Hex(0xd8262e), kSupersample);
  }
}

void PaintBall(Canvas& c, float s) {
  const Vec2 centre{96 * s, 170 * s};
  const float radius = 50 * s;
  const Sdf ball = Circle(centre, radius);
  c.Shadow(CircleBounds(centre, radius), ball, {6 * s, 6 * s}, 8 * s, 0.5f);
  // Lit from the upper left, with a bright highlight.
  const Vec3 light = glm::normalize(Vec3(-0.5f, -0.6f, 0.8f));
  c.ForEachPixel(CircleBounds(centre, radius), Wrap::None, [&](Vec2 p, Rgba& dst) {
    // Dividing by the supersample factor stretches the soft edge over two canvas pixels, one pixel
    // of the finished icon.
    const float cover = Clamp01(0.5f - ball(p) / kSupersample);
    if (cover <= 0.0f) return;
    const Vec2 q = (p - centre) / radius;
    // Treats the disc as a sphere seen from the front and derives z from the unit length.
    // Soft-edge pixels lie slightly outside the radius, where the root would be of a negative
    // number without the max.
    const Vec3 n(q.x, q.y, std::sqrt(std::max(0.0f, 1.0f - glm::dot(q, q))));
    const float diffuse = 0.25f + 0.75f * std::max(0.0f, glm::dot(n, light));
    // Compares the mirrored light with the direction to the viewer. The power of 24 keeps the
    // highlight small: 0.9 falls to about 0.08.
    const float shine = std::pow(std::max(0.0f, glm::dot(glm::reflect(-light, n), Vec3(0, 0, 1))), 24.0f);
    const Rgba colour = Mix(Scale(Hex(0x2348c8), diffuse), kWhite, shine * 0.85f);
    dst = Over(dst, glm::min(colour, Rgba(1.0f)), cover);
  });
  // Hole offsets are fractions of the ball's radius, with negative y upwards. The bounds are
  // slightly larger than each hole to leave room for its soft edge.
  for (Vec2 hole : {Vec2{-0.22f, -0.34f}, Vec2{0.06f, -0.40f}, Vec2{-0.06f, -0.12f}})
    c.Fill(CircleBounds(centre + hole * radius, 0.1f * radius), Circle(centre + hole * radius, 0.09f * radius),
           Hex(0x0a1440), kSupersample);
}

// Paints from back to front, so the order decides what overlaps: the ball comes last and covers
// part of the pin. The canvas starts with zero alpha, which leaves the corners outside the tile
// transparent.
void DrawAppIcon(const Context& ctx) {
  const float s = float(kSupersample);
  Canvas big(kSize * kSupersample, kSize * kSupersample, Rgba(0.1f, 0.16f, 0.36f, 0.0f));
  PaintTile(big, s);
  PaintLane(big, s);
  PaintPin(big, s);
  PaintBall(big, s);
  big.Downsampled(kSupersample).Write(ctx, "AppIcon/pindrake");
}

}  // namespace

PINDRAKE_ASSET_GENERATOR("appicon", DrawAppIcon);

}  // namespace assetgen::icon
