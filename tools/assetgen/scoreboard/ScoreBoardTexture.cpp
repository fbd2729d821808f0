// The scoreboard face: a translucent glassy panel, so the alley's back wall
// shows through, with a box per frame, a small box for each second-ball mark
// and for each of the tenth frame's three balls, and gold boxes for the bowler
// number and the final score, and a tab over each frame for its number. Every
// box comes from the game's board layout, so the texts land in their middles.
// Each bowler's board takes the colour of that bowler's result-page badge.
// Also the title card over the boards, and each computer opponent's board: its
// colours, and its badge where the bowler number would be.
#include <algorithm>
#include <string>

#include "Generator.h"
#include "atlases/Cast.h"
#include "atlases/Palette.h"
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

struct BoardColours {
  Rgba rim{0.98f, 0.8f, 0.3f, 1.0f};
  Rgba face{0.03f, 0.05f, 0.12f, 0.45f};
  Rgba cellFill{0.16f, 0.22f, 0.44f, 0.62f}, cellEdge{0.62f, 0.74f, 1.0f, 0.95f};
  Rgba markFill{0.04f, 0.06f, 0.15f, 0.7f}, markEdge{0.52f, 0.64f, 0.95f, 1.0f};
  Rgba goldFill{0.42f, 0.27f, 0.06f, 0.78f};
};

constexpr Layout::Rect Inset(Layout::Rect r) {
  return Layout::Rect{r.left - Layout::kGap, r.right + Layout::kGap, r.top - Layout::kGap, r.bottom + Layout::kGap};
}

BoardPicture DrawFace(const BoardColours& c) {
  constexpr Layout::Rect kFace = Layout::Face();
  BoardPicture board(kFace);
  board.Box(kFace, 8.0f, c.face, c.rim, 1.4f);
  for (int frame = 1; frame <= 10; ++frame) board.Box(Inset(Layout::FrameCell(frame)), 3.5f, c.cellFill, c.cellEdge, 0.7f);
  for (int frame = 1; frame <= 9; ++frame) board.Box(Layout::SecondBallBox(frame), 2.0f, c.markFill, c.markEdge, 0.5f);
  for (int slot = 10; slot <= 12; ++slot) board.Box(Layout::TenthBallBox(slot), 2.0f, c.markFill, c.markEdge, 0.5f);
  board.Box(Inset(Layout::NameBox()), 5.0f, c.goldFill, c.rim, 0.9f);
  board.Box(Inset(Layout::FinalScoreBox()), 5.0f, c.goldFill, c.rim, 0.9f);
  for (int frame = 1; frame <= 10; ++frame)
    board.Box(Layout::FrameNumberBox(frame), 3.0f, c.markFill, c.cellEdge, 0.4f);
  return board;
}

// A board in one colour: rim, boxes and name box tinted by it.
BoardColours Tinted(Rgba tone) {
  BoardColours colours;
  colours.rim = Mix(tone, Rgba(1.0f), 0.45f);
  colours.cellFill = WithAlpha(Mix(tone, Rgba(0.05f, 0.06f, 0.14f, 1.0f), 0.45f), 0.66f);
  colours.cellEdge = WithAlpha(Mix(tone, Rgba(1.0f), 0.6f), 0.95f);
  colours.markEdge = WithAlpha(Mix(tone, Rgba(1.0f), 0.5f), 1.0f);
  colours.goldFill = WithAlpha(Mix(tone, Rgba(0.0f, 0.0f, 0.0f, 1.0f), 0.5f), 0.8f);
  return colours;
}

// The opponent's own colours, its badge in the name box.
void DrawOpponentBoard(const Context& ctx, const atlases::cast::CastMember& who) {
  BoardPicture board = DrawFace(Tinted(who.colour));
  const Layout::Rect box = Inset(Layout::NameBox());
  const int left = int((board.area.left - box.left) * kPixelsPerUnit), top = int((board.area.top - box.top) * kPixelsPerUnit);
  atlases::Picture badge(int(box.Width()), int(box.Height()), kPixelsPerUnit);
  atlases::cast::DrawBadge(badge, who);
  for (int y = 0; y < badge.height(); ++y)
    for (int x = 0; x < badge.width(); ++x) {
      const int bx = left + x, by = top + y;
      if (bx < 0 || by < 0 || bx >= board.canvas.Width() || by >= board.canvas.Height()) continue;
      const Rgba src = badge.At(x, y);
      board.canvas.At(bx, by) = Over(board.canvas.At(bx, by), src, 1.0f);
    }
  board.Write(ctx, "Scoreboard_" + std::string(who.name));
}

void DrawScoreBoard(const Context& ctx) {
  for (int bowler = 1; bowler <= 4; ++bowler)
    DrawFace(Tinted(atlases::palette::kBowlers[bowler - 1])).Write(ctx, "ScoreBoard" + std::to_string(bowler));
  for (const auto& who : atlases::cast::Cast()) DrawOpponentBoard(ctx, who);

  // The title card that hides the boards until the first touch: the face's
  // rim round a deep, nearly opaque panel.
  constexpr Layout::Rect kFace = Layout::Face();
  constexpr float m = Layout::kCoverMargin;
  BoardPicture cover({kFace.left + m, kFace.right - m, kFace.top + m, kFace.bottom - m});
  cover.Box(cover.area, 10.0f, {0.04f, 0.06f, 0.16f, 0.92f}, BoardColours{}.rim, 1.6f);
  cover.Write(ctx, "ScoreBoardCover");
}

}  // namespace

PINDRAKE_ASSET_GENERATOR("scoreboard", DrawScoreBoard);

}  // namespace assetgen::scoreboard
