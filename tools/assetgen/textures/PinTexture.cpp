// The pin: glossy white with two red stripes round the neck. The picture
// wraps around the pin (x) and runs from the crown (top row) to the base.
#include "common/Canvas.h"
#include "Generator.h"
#include "Noise.h"
#include "SceneryKit.h"

namespace assetgen::textures {

namespace {

constexpr int kPinWidth = 256, kPinHeight = 512;
// Stripe centres and half-height as fractions of the pin's height above the base.
constexpr float kLowerStripe = 0.625f, kUpperStripe = 0.705f, kStripeHalf = 0.017f;

void GeneratePin(const Context& ctx) {
  Canvas c(kPinWidth, kPinHeight);
  const float w = float(kPinWidth), h = float(kPinHeight);
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    const float height = 1.0f - py / h;  // 0 at the base, 1 at the crown
    out = Hex(0xf7f5f0);
    // Scuffs from the deck and from other pins, mostly low down.
    const float scuff = TiledFbm(px, py, w, h, 0.08f, 0.03f, 1951u, 3);
    out = Scale(out, 1.0f - 0.05f * Clamp01(scuff * 2.0f) * (1.0f - Smoothstep(0.0f, 0.35f, height)));
    if (height < 0.02f) out = Scale(out, 0.88f);
    for (float centre : {kLowerStripe, kUpperStripe}) {
      const float d = std::abs(height - centre) * h;
      out = Mix(out, Hex(0xc8171f), Clamp01(kStripeHalf * h - d + 0.5f));
    }
  });
  c.Write(ctx, "Pins/pin");
}

}  // namespace

PINDRAKE_ASSET_GENERATOR("pins", GeneratePin);

}  // namespace assetgen::textures
