// The scoreboard face: a translucent glassy panel, so the alley's back wall
// shows through, with a box per frame, a small box for each second-ball mark
// and for each of the tenth frame's three balls, and gold boxes for the bowler
// number and the final score. Every box comes from the game's board layout, so
// the texts land in their middles. Also the title card over the boards.
#include <algorithm>
#include <string>

#include "Generator.h"
#include "common/Canvas.h"
#include "game/match/ScoreBoardLayout.h"

namespace assetgen::scoreboard {

namespace {

namespace Layout = Pindrake::ScoreBoardLayout;

constexpr int kPixelsPerUnit = 4;

// A picture of a board-coordinate rectangle, 4 pixels per unit.
struct BoardPicture {
  explicit BoardPicture(Layout::Rect area)
      : area(area),
        // Straight alpha. Clear pixels carry the rim's colour so filtering at
        // the rounded edge does not darken it.
        canvas(int(area.Width() * kPixelsPerUnit), int(area.Height() * kPixelsPerUnit), Rgba(0.95f, 0.75f, 0.25f, 0.0f)) {}
  Layout::Rect area;
  Canvas canvas;

  // A rounded box at board coordinates, laid over what is there.
  void Box(const Layout::Rect& box, float radius, Rgba fill, Rgba edge, float edgeWidth) {
    const float x0 = (area.left - box.left) * kPixelsPerUnit, x1 = (area.left - box.right) * kPixelsPerUnit;
    const float y0 = (area.top - box.top) * kPixelsPerUnit, y1 = (area.top - box.bottom) * kPixelsPerUnit;
    const float r = radius * kPixelsPerUnit, ew = edgeWidth * kPixelsPerUnit;
    const Vec2 centre{(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}, halfSize{(x1 - x0) * 0.5f, (y1 - y0) * 0.5f};
    canvas.ForEachPixel({x0, y0, x1, y1}, Wrap::None, [&](Vec2 p, Rgba& dst) {
      const float d = SdRect(p, centre, halfSize, r);
      const float cover = Clamp01(0.5f - d);
      if (cover <= 0.0f) return;
      const float edgeMix = ew > 0.0f ? Clamp01(d + ew + 0.5f) : 0.0f;
      // A soft sheen from the top so the panel reads as glass, not flat paint.
      const float sheen = 1.0f + 0.25f * (1.0f - (p.y - 0.5f - y0) / std::max(1.0f, y1 - y0));
      const Rgba c = Mix(Scale(fill, sheen), edge, edgeMix);
      dst = Over(dst, glm::min(c, Rgba(1.0f)), cover);
    });
  }

  void Write(const Context& ctx, const std::string& assetPath) const { canvas.Write(ctx, assetPath); }
};

void DrawScoreBoard(const Context& ctx) {
  constexpr Layout::Rect kFace = Layout::Face();
  BoardPicture c(kFace);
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
  c.Write(ctx, "ScoreBoard");

  // The title card that hides the boards until the first touch: the face's
  // rim round a deep, nearly opaque panel.
  constexpr float m = Layout::kCoverMargin;
  BoardPicture cover({kFace.left + m, kFace.right - m, kFace.top + m, kFace.bottom - m});
  cover.Box(cover.area, 10.0f, {0.04f, 0.06f, 0.16f, 0.92f}, gold, 1.6f);
  cover.Write(ctx, "ScoreBoardCover");
}

}  // namespace

PINDRAKE_ASSET_GENERATOR("scoreboard", DrawScoreBoard);

}  // namespace assetgen::scoreboard
