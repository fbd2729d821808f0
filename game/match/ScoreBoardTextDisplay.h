#pragma once
#include <string>

namespace Pindrake {

// What the scoring rules need from the scoreboard texts. Implemented by the
// text component on the scoreboard handler object.
class ScoreBoardTextDisplay {
 public:
  virtual ~ScoreBoardTextDisplay() = default;
  // One mark ("X", "/", or a pin count) at a 0-based bowler, a slot and ball 1 or 2.
  virtual void UpdateFrameBall(int currentPlayer, int currentFrame, int currentBall,
                               const std::string& textToDisplay) = 0;
  // The running totals of slots 1 to `currentFrame` (slot 11 lands in the tenth
  // box) and the final score, read from the score model.
  virtual void UpdateFrameTotals(int currentPlayer, int currentFrame) = 0;
  // The ring round a slot's first-ball count that left a split.
  virtual void MarkSplit(int currentPlayer, int currentFrame, bool split) = 0;
};

}  // namespace Pindrake
