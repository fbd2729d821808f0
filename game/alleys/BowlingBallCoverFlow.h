#pragma once
#include "game/alleys/CoverFlow.h"

namespace Pindrake {

// The row of 72 balls; its choice is "BowlingBallInUse".
class BowlingBallCoverFlow : public CoverFlow {
 public:
  BowlingBallCoverFlow();
  int FindBallForTexture(int currentSkin) const { return FindItemForTexture(currentSkin); }
  void MoveToCurrentBall() { MoveToCurrentItem(); }
};

}  // namespace Pindrake
