// The scoreboard face: a dark glassy panel with a box per frame, a small box
// for each second-ball mark, the tenth frame's three marks, and a column for
// the bowler number and the final score. Box positions follow the board's
// text offsets (board units, +x to the bowler's left), so marks land inside.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Generator.h"

namespace {

constexpr float kLeft = 150.0f, kRight = -150.0f;  // board x at the picture's left and right edges
constexpr float kTop = 222.5f, kBottom = 97.5f;
constexpr int kPixelsPerUnit = 4;
constexpr int kWidth = int((kLeft - kRight) * kPixelsPerUnit);
constexpr int kHeight = int((kTop - kBottom) * kPixelsPerUnit);

struct Rgba { float r, g, b, a; };

struct Canvas {
  std::vector<float> px = std::vector<float>(size_t(kWidth) * kHeight * 4, 0.0f);
  // Rounded box between board coordinates (x0 > x1 is fine), blended over what is there.
  void Box(float xa, float xb, float ya, float yb, float radius, Rgba fill, Rgba edge, float edgeWidth) {
    const float x0 = (kLeft - std::max(xa, xb)) * kPixelsPerUnit, x1 = (kLeft - std::min(xa, xb)) * kPixelsPerUnit;
    const float y0 = (kTop - std::max(ya, yb)) * kPixelsPerUnit, y1 = (kTop - std::min(ya, yb)) * kPixelsPerUnit;
    const float r = radius * kPixelsPerUnit, ew = edgeWidth * kPixelsPerUnit;
    const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f, hx = (x1 - x0) * 0.5f, hy = (y1 - y0) * 0.5f;
    for (int y = std::max(0, int(y0) - 2); y < std::min(kHeight, int(y1) + 2); ++y)
      for (int x = std::max(0, int(x0) - 2); x < std::min(kWidth, int(x1) + 2); ++x) {
        // Signed distance to the rounded rectangle, negative inside.
        const float qx = std::abs(x + 0.5f - cx) - (hx - r), qy = std::abs(y + 0.5f - cy) - (hy - r);
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        const float d = outside + std::min(std::max(qx, qy), 0.0f) - r;
        const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
        if (cover <= 0.0f) continue;
        const float edgeMix = ew > 0.0f ? std::clamp(d + ew + 0.5f, 0.0f, 1.0f) : 0.0f;
        // A soft vertical sheen so the panel reads as glass, not flat paint.
        const float sheen = 1.0f + 0.18f * (1.0f - (y - y0) / std::max(1.0f, y1 - y0));
        Rgba c{fill.r * sheen, fill.g * sheen, fill.b * sheen, fill.a};
        c = {c.r + (edge.r - c.r) * edgeMix, c.g + (edge.g - c.g) * edgeMix, c.b + (edge.b - c.b) * edgeMix,
             c.a + (edge.a - c.a) * edgeMix};
        const float a = c.a * cover;
        float* p = &px[(size_t(y) * kWidth + size_t(x)) * 4];
        p[0] = p[0] * (1 - a) + std::min(1.0f, c.r) * a;
        p[1] = p[1] * (1 - a) + std::min(1.0f, c.g) * a;
        p[2] = p[2] * (1 - a) + std::min(1.0f, c.b) * a;
        p[3] = p[3] * (1 - a) + a;
      }
  }
  std::vector<uint8_t> Bytes() const {
    std::vector<uint8_t> out(px.size());
    for (size_t i = 0; i < px.size(); ++i) out[i] = uint8_t(std::clamp(px[i], 0.0f, 1.0f) * 255.0f + 0.5f);
    return out;
  }
};

void DrawScoreBoard(const assetgen::Context& ctx) {
  Canvas c;
  const Rgba frameFill{0.10f, 0.14f, 0.27f, 0.96f}, frameEdge{0.55f, 0.68f, 0.95f, 1.0f};
  const Rgba markFill{0.05f, 0.07f, 0.15f, 1.0f}, markEdge{0.45f, 0.56f, 0.85f, 1.0f};
  c.Box(kLeft, kRight, kTop, kBottom, 9.0f, {0.03f, 0.04f, 0.09f, 0.94f}, {0.95f, 0.75f, 0.25f, 1.0f}, 1.6f);
  // Frames 1 to 9: rows of five, as the texts are laid out.
  for (int n = 1; n <= 9; ++n) {
    const int col = (n - 1) % 5, row = (n - 1) / 5;
    const float ball1 = 117.5f - 47.5f * col, ball2 = 101.0f - 47.5f * col, markY = 196.0f - 65.0f * row;
    const float right = n == 9 ? -49.0f : ball2 - 14.0f;
    c.Box(ball1 + 14.0f, right, markY + 12.0f, markY - 32.0f, 3.5f, frameFill, frameEdge, 0.8f);
    c.Box(ball2 + 8.0f, ball2 - 8.0f, markY + 10.0f, markY - 8.0f, 2.0f, markFill, markEdge, 0.6f);
  }
  // Tenth frame: three marks in the second row.
  c.Box(-50.0f, -100.0f, 143.0f, 99.0f, 3.5f, frameFill, frameEdge, 0.8f);
  for (float x : {-72.375f, -89.0f}) c.Box(x + 7.5f, x - 7.5f, 141.0f, 123.0f, 2.0f, markFill, markEdge, 0.6f);
  // Bowler number and final score.
  c.Box(-104.0f, -147.0f, 208.0f, 166.0f, 5.0f, {0.35f, 0.22f, 0.05f, 0.95f}, {0.98f, 0.8f, 0.3f, 1.0f}, 1.0f);
  c.Box(-104.0f, -147.0f, 143.0f, 100.0f, 5.0f, {0.35f, 0.22f, 0.05f, 0.95f}, {0.98f, 0.8f, 0.3f, 1.0f}, 1.0f);
  assetgen::WritePng(ctx.Prepare("ScoreBoard.png"), kWidth, kHeight, c.Bytes());
}

}  // namespace

PINDRAKE_ASSET_GENERATOR("scoreboard", DrawScoreBoard);
