#include "game/match/ScoreData.h"

#include <algorithm>

namespace Pindrake {

int ScoreData::RunningTotal(int slot) const {
  int sum = 0;
  for (int n = 1; n <= std::min(slot, kSlots); ++n) sum += Slot(n).frameTotal;
  return sum;
}

bool ScoreData::TenthFrameComplete() const {
  if (currentFrame > 12) return true;
  if (currentFrame < 12) return false;
  // Two tenth-frame balls bowled: a third is owed only after a strike or spare.
  return !Slot(kFinalFrame).isStrike && !Slot(kFinalFrame + 1).isSpare;
}

}  // namespace Pindrake
