#include "SharedAlleyTextures.h"

#include "LanePainter.h"
#include "Noise.h"
#include "SceneryKit.h"

namespace assetgen::textures {

Canvas PaintBackPanel() {
  Canvas c(kBackPanelWidth, kBackPanelHeight);
  const float w = float(c.Width()), h = float(c.Height());
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    // Heavy curtain: soft pleats, darker low down where the pit swallows light.
    const float pleat = std::sin(px / w * kTau * 12.0f + 0.8f * TiledFbm(px, py, w, h, 0.01f, 0.01f, 501u, 2));
    const float fall = 0.55f + 0.45f * (1.0f - py / h);
    out = Scale(Hex(0x23232b), fall * (0.86f + 0.14f * pleat));
    out = Scale(out, 1.0f + 0.06f * TiledFbm(px, py, w, h, 0.2f, 0.05f, 502u, 2));
    if (py < 10.0f) out = Hex(0x5b5d66);  // metal rail along the top
  });
  return c;
}

Canvas PaintSideWall() {
  Canvas c(kSideWallWidth, kSideWallHeight);
  const float w = float(c.Width()), h = float(c.Height());
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    // Dark laminate kickback with a faint horizontal grain.
    const float grain = WoodGrain(py, px, h, w, 511u);
    out = Scale(Hex(0x2a2420), 1.0f + 0.1f * grain);
    if (py < 6.0f) out = Hex(0x9a9ca3);  // capping strip
    if (py > h - 10.0f) out = Scale(out, 0.6f);
  });
  return c;
}

Canvas PaintReflection() {
  // Laid out like the lane pictures; RGB is the sheen colour, alpha its strength.
  LaneFrame frame;
  frame.width = kReflectionWidth;
  frame.height = kReflectionHeight;
  Canvas c(frame.width, frame.height);
  const float w = float(c.Width()), h = float(c.Height());
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    const float z = frame.WorldZ(py);
    // Oil covers the front two thirds; the back end stays drier and duller.
    const float oiled = z > 0.0f ? 0.25f : 1.0f - Smoothstep(-560.0f, -470.0f, z) * 0.7f;
    const float across = std::abs(px / w - 0.5f) * 2.0f;
    const float crown = 1.0f - 0.35f * across * across;  // heavier in the middle boards
    const float streaks = 0.5f + 0.5f * TiledFbm(px, py, w, h, 0.08f, 0.003f, 521u, 3);
    out = Rgba(0.96f, 0.97f, 1.0f, Clamp01(0.05f + 0.16f * oiled * crown * (0.7f + 0.6f * streaks)));
  });
  return c;
}

}  // namespace assetgen::textures
