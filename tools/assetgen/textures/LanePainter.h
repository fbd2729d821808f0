#pragma once
// The lane surface every theme shares: 39 boards with grain, the foul line,
// approach and guide dots, the target arrows and the range finders. Themes
// change colours and may add their own layers before and after the markings.
#include "common/Canvas.h"

namespace assetgen::textures {

// Where the lane picture sits in the world: x in [-24, 24] across, z from
// kNearZ (bottom row, approach side) to kFarZ (top row, pit side).
struct LaneFrame {
  static constexpr float kHalfWidth = 24.0f;
  static constexpr float kNearZ = 80.0f;
  static constexpr float kFarZ = -780.0f;
  static constexpr int kBoards = 39;
  static constexpr float kFoulLineZ = 0.0f;
  static constexpr float kPinDeckZ = -700.0f;

  int width = 512;
  int height = 4096;

  float PxX(float x) const { return (x + kHalfWidth) / (2.0f * kHalfWidth) * float(width); }
  float PxY(float z) const { return (z - kFarZ) / (kNearZ - kFarZ) * float(height); }
  float WorldZ(float py) const { return kFarZ + py / float(height) * (kNearZ - kFarZ); }
  Vec2 Px(float x, float z) const { return Vec2(PxX(x), PxY(z)); }
  // Pixels per world unit across and along the lane.
  float ScaleX() const { return float(width) / (2.0f * kHalfWidth); }
  float ScaleY() const { return float(height) / (kNearZ - kFarZ); }
  float BoardWidthPx() const { return float(width) / float(kBoards); }
  // World x of the centre of board 1..39, counted from the picture's left edge.
  float BoardX(int board) const { return -kHalfWidth + (float(board) - 0.5f) * (2.0f * kHalfWidth / float(kBoards)); }
};

enum class MarkShape { Circle, Diamond, Star, Heart };

struct MarkStyle {
  Rgba fill{0.1f, 0.08f, 0.06f, 1.0f};
  Rgba edge{0.0f};  // outline colour; alpha 0 for none
  float edgeWidth = 0.0f;  // world units
  Rgba glow{0.0f};  // halo colour; alpha 0 for none
  float glowRadius = 0.0f;  // pixels
  MarkShape shape = MarkShape::Circle;
};

struct LaneStyle {
  uint32_t seed = 1;
  // Approach, head and pin deck boards; the middle section uses `mid*`.
  Rgba headLight, headDark;
  Rgba midLight, midDark;
  float grainContrast = 0.2f;
  float grainFine = 0.5f;  // share of fine streaks in the grain
  Rgba seam{0.0f, 0.0f, 0.0f, 0.25f};  // line between boards and at butt joints
  MarkStyle foulLine;
  MarkStyle arrows;
  MarkStyle dots;
  MarkStyle rangeFinders;
};

void PaintLaneBoards(Canvas& canvas, const LaneFrame& frame, const LaneStyle& style);
void PaintLaneMarkings(Canvas& canvas, const LaneFrame& frame, const LaneStyle& style);

// Positions the markings use, for themes that decorate around them.
struct LaneMarks {
  struct Arrow {
    float x, tipZ;
  };
  std::vector<Arrow> arrows;
  std::vector<Vec2> approachDots;  // world (x, z)
  std::vector<Vec2> guideDots;
};
LaneMarks LaneMarkPositions(const LaneFrame& frame);

}  // namespace assetgen::textures
