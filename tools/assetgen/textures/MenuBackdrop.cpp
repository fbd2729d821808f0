// The wallpaper behind the menu pages: the pages' deep evening blue with a
// faint lattice of pins, so a window wider or taller than a page is never a
// bare field of colour. It tiles: each pin is drawn at every wrapped place.
#include <cmath>

#include "Generator.h"
#include "common/Canvas.h"

namespace assetgen::textures {

namespace {

constexpr int kSize = 256;
constexpr float kPinHeight = 78.0f;  // texels

// Signed distance to a pin standing with its foot at the origin, y down the picture.
float PinDistance(float x, float y) {
  const float h = kPinHeight;
  // Head, a slim neck, and the belly swelling low down.
  const float head = std::hypot(x, y + 0.84f * h) - 0.1f * h;
  const float neck = std::max(std::abs(x) - 0.06f * h, std::abs(y + 0.66f * h) - 0.12f * h);
  const float ex = x / (0.19f * h), ey = (y + 0.32f * h) / (0.3f * h);
  const float body = (std::sqrt(ex * ex + ey * ey) - 1.0f) * 0.19f * h;
  const float foot = std::max(std::abs(x) - 0.09f * h, std::abs(y + 0.03f * h) - 0.03f * h);
  return std::min({head, neck, body, foot});
}

Canvas PaintMenuBackdrop() {
  Canvas c(kSize, kSize);
  const Rgba base = Hex(0x0F1C38), pin = Hex(0x15274C), rim = Hex(0x1B3160);
  // Two pins a tile, on a staggered lattice.
  const float feet[][2] = {{0.25f, 0.45f}, {0.75f, 0.95f}};
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    float d = 1e9f;
    for (const auto& f : feet)
      for (int wx = -1; wx <= 1; ++wx)
        for (int wy = -1; wy <= 1; ++wy)
          d = std::min(d, PinDistance(px - (f[0] + float(wx)) * kSize, py - (f[1] + float(wy)) * kSize));
    // A soft vertical fall of light keeps the field from looking flat.
    out = Scale(base, 1.0f + 0.05f * std::cos(py / kSize * 6.2831853f));
    out = Mix(out, pin, Smoothstep(1.0f, -1.0f, d));
    out = Mix(out, rim, Smoothstep(1.2f, 0.0f, std::abs(d)) * 0.6f);
  });
  return c;
}

void GenerateMenuBackdrop(const Context& ctx) { PaintMenuBackdrop().Write(ctx, "MenuBackdrop"); }

}  // namespace

PINDRAKE_ASSET_GENERATOR("menu-backdrop", GenerateMenuBackdrop);

}  // namespace assetgen::textures
