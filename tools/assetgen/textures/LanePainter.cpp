#include "LanePainter.h"

#include "Noise.h"

namespace assetgen::textures {

namespace {

constexpr float kArrowLength = 15.0f;
constexpr float kArrowHalfWidth = 0.95f;
constexpr float kDotRadius = 0.55f;
constexpr float kFoulLineHalf = 0.8f;

// Board sections meet on staggered joints, one per board, as on a real lane.
float HeadSpliceZ(const LaneStyle& s, int board) { return -185.0f - 30.0f * Hash01(s.seed + 11u, board); }
float DeckSpliceZ(const LaneStyle& s, int board) { return LaneFrame::kPinDeckZ + 6.0f - 14.0f * Hash01(s.seed + 12u, board); }

std::vector<Vec2> MarkOutline(MarkShape shape, Vec2 c, float r) {
  switch (shape) {
    case MarkShape::Diamond: return RegularPolygon(c, r * 1.25f, 4);
    case MarkShape::Star: return StarPoints(c, r * 1.5f, r * 0.65f, 5);
    default: return {};
  }
}

float HeartSdf(Vec2 p, Vec2 c, float r) {
  // Two circles and a triangle: good enough at a dot's size.
  const float lobes = std::min(SdCircle(p, c + Vec2(-0.5f, -0.35f) * r, 0.55f * r), SdCircle(p, c + Vec2(0.5f, -0.35f) * r, 0.55f * r));
  const float point = SdPolygon(p, {c + Vec2(-1.02f, -0.15f) * r, c + Vec2(1.02f, -0.15f) * r, c + Vec2(0.0f, 1.05f) * r});
  return std::min(lobes, point);
}

// Paints one mark given as a world-space outline or circle; the picture's
// anisotropic scale is handled by mapping to pixels first.
void PaintMark(Canvas& canvas, const LaneFrame& frame, const MarkStyle& style, const Sdf& sdfWorldScaled, Box box) {
  if (style.glow.a > 0.0f) canvas.Glow(box, sdfWorldScaled, style.glow, style.glowRadius);
  if (style.edge.a > 0.0f) {
    const float grow = style.edgeWidth * frame.ScaleX();
    canvas.Fill(box.Grow(grow), [&](Vec2 p) { return sdfWorldScaled(p) - grow; }, style.edge);
  }
  canvas.Fill(box, sdfWorldScaled, style.fill);
}

void PaintDot(Canvas& canvas, const LaneFrame& frame, const MarkStyle& style, Vec2 world) {
  // Work in a space where one unit across equals one pixel, then squash z.
  const float sx = frame.ScaleX(), sy = frame.ScaleY();
  const Vec2 centre = frame.Px(world.x, world.y);
  const float r = kDotRadius * sx;
  const float squash = sx / sy;
  Sdf sdf;
  if (style.shape == MarkShape::Circle) {
    sdf = [=](Vec2 p) { return SdCircle(Vec2(p.x, centre.y + (p.y - centre.y) * squash), centre, r); };
  } else if (style.shape == MarkShape::Heart) {
    sdf = [=](Vec2 p) { return HeartSdf(Vec2(p.x, centre.y + (p.y - centre.y) * squash), centre, r * 1.2f); };
  } else {
    const auto outline = MarkOutline(style.shape, centre, r);
    sdf = [=](Vec2 p) { return SdPolygon(Vec2(p.x, centre.y + (p.y - centre.y) * squash), outline); };
  }
  // Distances are measured in across-pixels; the y squash shortens them a bit, fine for AA.
  const float reach = r * 1.6f;
  PaintMark(canvas, frame, style, sdf, Box{centre.x - reach, centre.y - reach / squash, centre.x + reach, centre.y + reach / squash});
}

}  // namespace

LaneMarks LaneMarkPositions(const LaneFrame& frame) {
  LaneMarks marks;
  // Arrows every five boards; the middle one lies furthest down the lane.
  const int arrowBoards[] = {5, 10, 15, 20, 25, 30, 35};
  for (int b : arrowBoards) {
    const int stepsFromMiddle = std::abs(b - 20) / 5;
    marks.arrows.push_back({frame.BoardX(b), -192.0f + 12.0f * float(stepsFromMiddle)});
  }
  const int dotBoards[] = {3, 5, 8, 11, 14};
  for (int b : dotBoards) {
    for (int side : {b, 40 - b}) {
      marks.guideDots.emplace_back(frame.BoardX(side), -84.0f);
      marks.approachDots.emplace_back(frame.BoardX(side), 36.0f);
    }
  }
  marks.approachDots.emplace_back(frame.BoardX(20), 36.0f);
  return marks;
}

void PaintLaneBoards(Canvas& canvas, const LaneFrame& frame, const LaneStyle& s) {
  const float boardPx = frame.BoardWidthPx();
  struct Board {
    float headSpliceY, deckSpliceY;  // pixel rows of the section joints
    float pieceLen[4], pieceOffset[4];
  };
  std::vector<Board> boards(LaneFrame::kBoards);
  for (int b1 = 1; b1 <= LaneFrame::kBoards; ++b1) {
    Board& b = boards[size_t(b1 - 1)];
    b.headSpliceY = frame.PxY(HeadSpliceZ(s, b1));
    b.deckSpliceY = frame.PxY(DeckSpliceZ(s, b1));
    for (int section = 0; section < 4; ++section) {
      // Butt joints: each board is laid from pieces of its own lengths.
      b.pieceLen[section] = (120.0f + 140.0f * Hash01(s.seed + 13u, b1 * 4 + section)) * frame.ScaleY();
      b.pieceOffset[section] = Hash01(s.seed + 14u, b1 * 4 + section) * b.pieceLen[section];
    }
  }
  const float foulY = frame.PxY(LaneFrame::kFoulLineZ);
  canvas.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    const int board = std::min(int(px / boardPx), LaneFrame::kBoards - 1);
    const Board& bd = boards[size_t(board)];
    const float inBoard = px - float(board) * boardPx;
    const int b1 = board + 1;
    // Rows grow towards the approach: 0 approach, 1 head, 2 middle, 3 pin deck.
    const int section = py > foulY ? 0 : (py > bd.headSpliceY ? 1 : (py > bd.deckSpliceY ? 2 : 3));
    const bool mid = section == 2;
    const float pieceLen = bd.pieceLen[section];
    const float pieceT = (py + bd.pieceOffset[section]) / pieceLen;
    const int piece = int(std::floor(pieceT));
    const float toJoint = std::abs(pieceT - std::round(pieceT)) * pieceLen;

    const float tone = 0.2f + 0.6f * Hash01(s.seed + 15u + uint32_t(section), b1 * 131 + piece);
    Rgba base = mid ? Mix(s.midLight, s.midDark, tone) : Mix(s.headLight, s.headDark, tone);
    const uint32_t gseed = s.seed + uint32_t(b1) * 7u + uint32_t(piece) * 31u;
    const float streak = Fbm2(px * 0.08f, py * 0.002f, gseed, 3);
    // Thin dark grain lines that meander slowly along the board.
    const float warp = Perlin2(px * 0.05f, py * 0.0015f, gseed + 5u);
    const float wave = 0.5f + 0.5f * std::sin(px * 1.1f + warp * 7.0f + float(b1));
    const float fade = Clamp01(0.5f + Perlin2(px * 0.03f, py * 0.004f, gseed + 9u));
    const float lines = wave * wave * wave * wave * fade;
    const float grain = (1.0f - s.grainFine) * streak - s.grainFine * (lines - 0.12f) * 1.4f;
    base = Scale(base, 1.0f + s.grainContrast * grain);
    // A faint sheen falls off towards the edges of each board.
    const float across = inBoard / boardPx;
    base = Scale(base, 1.0f + 0.03f * std::sin(across * kPi));

    float seam = 1.0f - Smoothstep(0.0f, 1.3f, std::min(inBoard, boardPx - inBoard));
    seam = std::max(seam, 1.0f - Smoothstep(0.0f, 1.2f, toJoint));
    const float splice = std::min(std::abs(py - bd.headSpliceY), std::abs(py - bd.deckSpliceY));
    seam = std::max(seam, 1.0f - Smoothstep(0.0f, 1.5f, splice));
    out = Over(base, s.seam, seam);
    out.a = 1.0f;
  });
}

void PaintLaneMarkings(Canvas& canvas, const LaneFrame& frame, const LaneStyle& s) {
  // Foul line across the full width.
  {
    const float y = frame.PxY(LaneFrame::kFoulLineZ);
    const float half = kFoulLineHalf * frame.ScaleY();
    const Box box{-2.0f, y - half, float(frame.width) + 2.0f, y + half};
    PaintMark(canvas, frame, s.foulLine,
              [&](Vec2 p) { return std::abs(p.y - y) - half; }, box);
  }
  const LaneMarks marks = LaneMarkPositions(frame);
  for (const Vec2& d : marks.approachDots) PaintDot(canvas, frame, s.dots, d);
  for (const Vec2& d : marks.guideDots) PaintDot(canvas, frame, s.dots, d);
  for (const auto& a : marks.arrows) {
    // A slim triangle with a shallow notch at its base, pointing at the pins.
    const std::vector<Vec2> outline = {
        frame.Px(a.x, a.tipZ),
        frame.Px(a.x + kArrowHalfWidth, a.tipZ + kArrowLength),
        frame.Px(a.x, a.tipZ + kArrowLength * 0.86f),
        frame.Px(a.x - kArrowHalfWidth, a.tipZ + kArrowLength),
    };
    PaintMark(canvas, frame, s.arrows, [outline](Vec2 p) { return SdPolygon(p, outline); }, BoundsOf(outline));
  }
  // Range finders: short lines on boards 10 and 30 far down the lane.
  for (int board : {10, 30}) {
    const float x = frame.BoardX(board);
    const Vec2 a = frame.Px(x, -400.0f), b = frame.Px(x, -470.0f);
    const float half = 0.22f * frame.ScaleX();
    PaintMark(canvas, frame, s.rangeFinders, [=](Vec2 p) { return SdSegment(p, a, b, half); },
              Box{a.x - half, b.y, a.x + half, a.y});
  }
}

}  // namespace assetgen::textures
