#pragma once
// The parts the help pictures are built from: a framed card, a lane seen from
// the bowler, the ball, a rack of pins and swipe trails.
#include "Picture.h"

#include <vector>

namespace assetgen::atlases::help {

// The rounded card every help picture sits on; drawing afterwards clips to `shape`.
struct Card {
  Sdf shape;
  void Frame(Picture& p) const;  // the border, drawn last
};
Card DrawCard(Picture& p);

// A lane in perspective, its foul line near the bottom of the card and its pins near the top.
struct LaneView {
  float cx = 55.0f, topY = 10.0f, bottomY = 92.0f, topHalf = 10.0f, bottomHalf = 34.0f;
  // across: -1 left edge .. 1 right edge; along: 0 at bottomY .. 1 at topY.
  Vec2 At(float across, float along) const;
};
void DrawLane(Picture& p, const LaneView& lane, const Sdf& clip);
void DrawBall(Picture& p, Vec2 centre, float radius, float opacity = 1.0f);
// Six pins in three rows, the front pin standing at `front`.
void DrawPinCluster(Picture& p, Vec2 front, float pinHeight);
// A translucent, tapering swipe with an arrowhead at its end.
void DrawSwipeTrail(Picture& p, const std::vector<Vec2>& path, float width);
// The ball's course as white dots.
void DrawBallCourse(Picture& p, const std::vector<Vec2>& path, const Sdf& clip);

}  // namespace assetgen::atlases::help
