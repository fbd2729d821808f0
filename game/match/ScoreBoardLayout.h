#pragma once
// Where everything on a scoreboard stands, in board units from its panel
// (+x is the bowler's left, so frame 1 is on the left as the bowler reads it;
// y up). The texts and the face picture (tools/assetgen/scoreboard) are both
// laid out from these numbers, so every mark and total sits in its own box.
// Plain numbers only: the asset generator includes this too.

namespace Pindrake::ScoreBoardLayout {

// A box on the board. `left` is the larger x (the bowler's left).
struct Rect {
  float left, right, top, bottom;
  constexpr float CentreX() const { return (left + right) * 0.5f; }
  constexpr float CentreY() const { return (top + bottom) * 0.5f; }
  constexpr float Width() const { return left - right; }
  constexpr float Height() const { return top - bottom; }
};

inline constexpr int kColumns = 5;  // frames per row
inline constexpr float kColumnPitch = 47.5f;
inline constexpr float kRowPitch = 65.0f;
// Row 1; row 2 is kRowPitch lower.
inline constexpr float kFirstBallX = 117.5f;
inline constexpr float kSecondBallX = 101.0f;
inline constexpr float kMarkY = 196.0f;
inline constexpr float kTotalY = 177.5f;
// The tenth frame's three marks share the second row's last box.
inline constexpr float kTenthBallX[3] = {117.5f - (4 * 47.5f - 15.9125f), 101.0f - 173.375f, 101.0f - 190.0f};
inline constexpr float kTenthBallY = kMarkY - kRowPitch;
inline constexpr float kNameX = -120.0f, kNameY = 185.0f;
inline constexpr float kFinalScoreX = -120.0f, kFinalScoreY = 122.5f;

// Box edges around the texts.
inline constexpr float kCellAboveMark = 10.0f;   // cell top above the marks' line
inline constexpr float kCellBelowTotal = 11.0f;  // cell bottom below the totals' line
inline constexpr float kMarkToCellEdge = 15.5f;  // from a first-ball mark to its cell's left edge
inline constexpr float kTenthLeft = -49.0f;      // the tenth frame's box starts here, so frame 9's ends here
inline constexpr float kLastColumnRight = -98.0f;
inline constexpr float kGap = 1.25f;             // drawn inset of each box from its neighbours
inline constexpr float kMarkBoxHalfWidth = 6.25f;
inline constexpr float kMarkBoxHalfHeight = 8.5f;
inline constexpr float kGoldLeft = -99.5f, kGoldRight = -140.5f;
inline constexpr float kFaceMargin = 5.0f;
inline constexpr float kCoverMargin = 4.0f;  // the title card over the boards, beyond the face

constexpr int Column(int frame) { return (frame - 1) % kColumns; }
constexpr int Row(int frame) { return (frame - 1) / kColumns; }
constexpr float RowDrop(int frame) { return kRowPitch * float(Row(frame)); }

constexpr float FirstBallX(int frame) { return kFirstBallX - kColumnPitch * float(Column(frame)); }
constexpr float SecondBallX(int frame) { return kSecondBallX - kColumnPitch * float(Column(frame)); }

// Frames 1 to 10 (the tenth frame's box holds its three marks).
constexpr Rect FrameCell(int frame) {
  const float left = frame == 10 ? kTenthLeft : FirstBallX(frame) + kMarkToCellEdge;
  float right = SecondBallX(frame) - kMarkToCellEdge;
  if (frame == 9) right = kTenthLeft;
  if (frame == 10 || Column(frame) == kColumns - 1) right = kLastColumnRight;
  return {left, right, kMarkY - RowDrop(frame) + kCellAboveMark, kTotalY - RowDrop(frame) - kCellBelowTotal};
}

// The small box of a second-ball mark (frames 1 to 9) or of a tenth-frame ball (slots 10 to 12).
constexpr Rect MarkBox(float x, float y) {
  return {x + kMarkBoxHalfWidth, x - kMarkBoxHalfWidth, y + kMarkBoxHalfHeight, y - kMarkBoxHalfHeight};
}
constexpr Rect SecondBallBox(int frame) { return MarkBox(SecondBallX(frame), kMarkY - RowDrop(frame)); }
constexpr Rect TenthBallBox(int slot) { return MarkBox(kTenthBallX[slot - 10], kTenthBallY); }

constexpr float TotalX(int frame) { return FrameCell(frame).CentreX(); }
constexpr float TotalY(int frame) { return kTotalY - RowDrop(frame); }

// The gold boxes of the bowler number and the final score, level with the rows.
constexpr Rect NameBox() { return {kGoldLeft, kGoldRight, FrameCell(1).top, FrameCell(1).bottom}; }
constexpr Rect FinalScoreBox() { return {kGoldLeft, kGoldRight, FrameCell(6).top, FrameCell(6).bottom}; }

// The frame's number on a small tab over its box; row 2's tabs stand in the
// gap between the rows, row 1's in a strip along the top of the face.
inline constexpr float kNumberTabGap = 1.0f;  // from the box's top to the tab's bottom
inline constexpr float kNumberTabHalfWidth = 7.0f, kNumberTabHalfHeight = 4.5f;
constexpr float FrameNumberX(int frame) { return FrameCell(frame).CentreX(); }
constexpr float FrameNumberY(int frame) { return FrameCell(frame).top + kNumberTabGap + kNumberTabHalfHeight; }
constexpr Rect FrameNumberBox(int frame) {
  return {FrameNumberX(frame) + kNumberTabHalfWidth, FrameNumberX(frame) - kNumberTabHalfWidth,
          FrameNumberY(frame) + kNumberTabHalfHeight, FrameNumberY(frame) - kNumberTabHalfHeight};
}
inline constexpr float kNumberStripMargin = 3.0f;  // above row 1's tabs

// The whole face, a margin round the boxes and the frame numbers.
constexpr Rect Face() {
  return {FrameCell(1).left + kFaceMargin, kGoldRight - kFaceMargin, FrameNumberBox(1).top + kNumberStripMargin,
          FrameCell(6).bottom - kFaceMargin};
}

}  // namespace Pindrake::ScoreBoardLayout
