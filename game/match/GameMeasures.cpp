#include "game/match/GameMeasures.h"

#include <algorithm>

#include "game/match/ScoreData.h"

namespace Pindrake {

namespace {
constexpr int kStrikesPerTurkey = 3;
constexpr int kPerfectRun = 12;
}  // namespace

GameMeasures MeasureGame(const ScoreData& score) {
  GameMeasures m;
  const int tenth = FrameSlots::kTenthFrame;
  // A tenth-frame spare is recorded on its second ball (slot 11); its first
  // ball (slot 10) belongs to that spare and must not break a run of spares.
  const bool tenthIsSpare = score.Slot(FrameSlots::kTenthSecondBall).isSpare;
  int strikeRun = 0;
  int spareRun = 0;
  for (int n = 1; n <= FrameSlots::kSlots; ++n) {
    const FrameData& slot = score.Slot(n);
    if (slot.isStrike) {
      ++m.strikes;
      m.longestStrikeRun = std::max(m.longestStrikeRun, ++strikeRun);
      if (strikeRun % kStrikesPerTurkey == 0) ++m.turkeys;
    } else {
      strikeRun = 0;
    }
    if (n == tenth && tenthIsSpare) continue;
    if (slot.isSpare) {
      ++m.spares;
      m.longestSpareRun = std::max(m.longestSpareRun, ++spareRun);
    } else {
      spareRun = 0;
    }
  }
  m.perfectGame = m.longestStrikeRun == kPerfectRun;
  return m;
}

}  // namespace Pindrake
