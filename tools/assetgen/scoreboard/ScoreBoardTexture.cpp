// The scoreboard face: a translucent glassy panel, so the alley's back wall
// shows through, with a box per frame, a small box for each second-ball mark
// and for each of the tenth frame's three balls, and gold boxes for the bowler
// number and the final score. Every box comes from the game's board layout, so
// the texts land in their middles. Also the title card over the boards.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Generator.h"
#include "game/match/ScoreBoardLayout.h"

namespace {

namespace Layout = Pindrake::ScoreBoardLayout;

constexpr int kPixelsPerUnit = 4;

struct Rgba { float r, g, b, a; };

Rgba Mix(Rgba a, Rgba b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A picture of a board-coordinate rectangle, 4 pixels per unit.
struct Canvas {
  explicit Canvas(Layout::Rect area)
      : area(area), width(int(area.Width() * kPixelsPerUnit)), height(int(area.Height() * kPixelsPerUnit)) {}
  Layout::Rect area;
  int width, height;
  // Straight (not premultiplied) alpha. Clear pixels carry the rim's colour so
  // filtering at the rounded edge does not darken it.
  std::vector<Rgba> px = std::vector<Rgba>(size_t(width) * height, Rgba{0.95f, 0.75f, 0.25f, 0.0f});

  // A rounded box at board coordinates, laid over what is there.
  void Box(const Layout::Rect& box, float radius, Rgba fill, Rgba edge, float edgeWidth) {
    const float x0 = (area.left - box.left) * kPixelsPerUnit, x1 = (area.left - box.right) * kPixelsPerUnit;
    const float y0 = (area.top - box.top) * kPixelsPerUnit, y1 = (area.top - box.bottom) * kPixelsPerUnit;
    const float r = radius * kPixelsPerUnit, ew = edgeWidth * kPixelsPerUnit;
    const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f, hx = (x1 - x0) * 0.5f, hy = (y1 - y0) * 0.5f;
    for (int y = std::max(0, int(y0) - 2); y < std::min(height, int(y1) + 2); ++y)
      for (int x = std::max(0, int(x0) - 2); x < std::min(width, int(x1) + 2); ++x) {
        // Signed distance to the rounded rectangle, negative inside.
        const float qx = std::abs(x + 0.5f - cx) - (hx - r), qy = std::abs(y + 0.5f - cy) - (hy - r);
        const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
        const float d = outside + std::min(std::max(qx, qy), 0.0f) - r;
        const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
        if (cover <= 0.0f) continue;
        const float edgeMix = ew > 0.0f ? std::clamp(d + ew + 0.5f, 0.0f, 1.0f) : 0.0f;
        // A soft sheen from the top so the panel reads as glass, not flat paint.
        const float sheen = 1.0f + 0.25f * (1.0f - (y - y0) / std::max(1.0f, y1 - y0));
        Rgba c = Mix({fill.r * sheen, fill.g * sheen, fill.b * sheen, fill.a}, edge, edgeMix);
        Over(px[size_t(y) * width + size_t(x)], c, c.a * cover);
      }
  }

  static void Over(Rgba& dst, Rgba src, float a) {
    const float out = a + dst.a * (1.0f - a);
    if (out <= 0.0f) return;
    const float keep = dst.a * (1.0f - a) / out, take = a / out;
    dst = {std::min(1.0f, src.r) * take + dst.r * keep, std::min(1.0f, src.g) * take + dst.g * keep,
           std::min(1.0f, src.b) * take + dst.b * keep, out};
  }

  std::vector<uint8_t> Bytes() const {
    std::vector<uint8_t> out;
    out.reserve(px.size() * 4);
    for (const Rgba& p : px)
      for (float v : {p.r, p.g, p.b, p.a}) out.push_back(uint8_t(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f));
    return out;
  }
};

void DrawScoreBoard(const assetgen::Context& ctx) {
  constexpr Layout::Rect kFace = Layout::Face();
  Canvas c(kFace);
  const Rgba gold{0.98f, 0.8f, 0.3f, 1.0f};
  const Rgba cellFill{0.16f, 0.22f, 0.44f, 0.62f}, cellEdge{0.62f, 0.74f, 1.0f, 0.95f};
  const Rgba markFill{0.04f, 0.06f, 0.15f, 0.7f}, markEdge{0.52f, 0.64f, 0.95f, 1.0f};
  const Rgba goldFill{0.42f, 0.27f, 0.06f, 0.78f};
  auto inset = [](Layout::Rect r) {
    return Layout::Rect{r.left - Layout::kGap, r.right + Layout::kGap, r.top - Layout::kGap, r.bottom + Layout::kGap};
  };
  c.Box(kFace, 8.0f, {0.03f, 0.05f, 0.12f, 0.45f}, gold, 1.4f);
  for (int frame = 1; frame <= 10; ++frame) c.Box(inset(Layout::FrameCell(frame)), 3.5f, cellFill, cellEdge, 0.7f);
  for (int frame = 1; frame <= 9; ++frame) c.Box(Layout::SecondBallBox(frame), 2.0f, markFill, markEdge, 0.5f);
  for (int slot = 10; slot <= 12; ++slot) c.Box(Layout::TenthBallBox(slot), 2.0f, markFill, markEdge, 0.5f);
  c.Box(inset(Layout::NameBox()), 5.0f, goldFill, gold, 0.9f);
  c.Box(inset(Layout::FinalScoreBox()), 5.0f, goldFill, gold, 0.9f);
  assetgen::WritePng(ctx.Prepare("ScoreBoard.png"), c.width, c.height, c.Bytes());

  // The title card that hides the boards until the first touch: the face's
  // rim round a deep, nearly opaque panel.
  constexpr float m = Layout::kCoverMargin;
  Canvas cover({kFace.left + m, kFace.right - m, kFace.top + m, kFace.bottom - m});
  cover.Box(cover.area, 10.0f, {0.04f, 0.06f, 0.16f, 0.92f}, gold, 1.6f);
  assetgen::WritePng(ctx.Prepare("ScoreBoardCover.png"), cover.width, cover.height, cover.Bytes());
}

}  // namespace

PINDRAKE_ASSET_GENERATOR("scoreboard", DrawScoreBoard);
