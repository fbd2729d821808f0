#pragma once
#include <string>
#include <vector>

#include "game/match/FrameData.h"
#include "game/match/FrameSlots.h"

namespace Pindrake {

// One bowler's game. Slots are 1-based: 1 to 9 are frames 1 to 9; the tenth
// frame's three balls are slots 10, 11 and 12, each in frameBall1. Slot 13 is
// never written. The tenth frame's total sits in slot 10 after a first-ball
// strike and in slot 11 otherwise, so slots 1 to 11 always add up to the score.
class ScoreData {
 public:
  std::string playerName;  // the 1-based bowler number
  std::vector<FrameData> frames = std::vector<FrameData>(FrameSlots::kSlots);
  int totalScore = 0;
  int currentFrame = 1;  // slot of the next ball
  int currentBowl = 1;   // ball of frames 1 to 9 that comes next; 1 in the tenth
  int currentStrikesInRow = 0;
  int currentSparesInRow = 0;
  int checkStrikesInRow = 0;  // strikes whose totals are still open
  int numGutters = 0;
  bool gameFinished = false;

  FrameData& Slot(int slot) { return frames.at(static_cast<size_t>(slot - 1)); }
  const FrameData& Slot(int slot) const { return frames.at(static_cast<size_t>(slot - 1)); }

  // Sum of frameTotal over slots 1 to `slot`: the running total a scoreboard shows.
  int RunningTotal(int slot) const;

  // True once the tenth frame has had every ball it is owed: two for an open
  // tenth frame, three after a strike or spare.
  bool TenthFrameComplete() const;
};

}  // namespace Pindrake
