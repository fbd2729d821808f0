#include "game/match/ScoreData.h"

#include <algorithm>

namespace Pindrake {

int ScoreData::RunningTotal(int slot) const {
  int sum = 0;
  for (int n = 1; n <= std::min(slot, FrameSlots::kSlots); ++n) sum += Slot(n).frameTotal;
  return sum;
}

bool ScoreData::TenthFrameComplete() const {
  if (currentFrame > FrameSlots::kTenthThirdBall) return true;
  if (currentFrame < FrameSlots::kTenthThirdBall) return false;
  // Two tenth-frame balls bowled: a third is owed only after a strike or spare.
  return !Slot(FrameSlots::kTenthFrame).isStrike && !Slot(FrameSlots::kTenthSecondBall).isSpare;
}

}  // namespace Pindrake
