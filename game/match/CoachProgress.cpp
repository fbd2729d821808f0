/*
 * Stores the tips done as bits of one preference integer. The first clear bit in showing order is
 * the tip due, so tips may be done out of order and are then passed over.
 */
#include "game/match/CoachProgress.h"

#include "engine/Prefs.h"
#include "game/common/PreferenceKeys.h"

namespace Pindrake {

namespace {
// Three steps give (1 << 3) - 1 = 7; DoneBits masks with it, so stray higher bits never count.
constexpr int kAllDone = (1 << CoachProgress::kSteps) - 1;
int Bit(CoachProgress::Step step) { return 1 << static_cast<int>(step); }
int DoneBits(const engine::Prefs& prefs) { return prefs.GetInt(PreferenceKeys::coachStepsDone) & kAllDone; }
}  // namespace

CoachProgress::Step CoachProgress::Due(const engine::Prefs& prefs) {
  for (Step step : {Step::DragBall, Step::AimTurn, Step::Throw})
    if (!IsDone(prefs, step)) return step;
  return Step::None;
}

bool CoachProgress::IsDone(const engine::Prefs& prefs, Step step) {
  return step == Step::None || (DoneBits(prefs) & Bit(step)) != 0;
}

void CoachProgress::MarkDone(engine::Prefs& prefs, Step step) {
  // Repeated calls for a done step write nothing, so the save below runs once, when the last bit
  // is set.
  if (IsDone(prefs, step)) return;
  const int bits = DoneBits(prefs) | Bit(step);
  prefs.SetInt(PreferenceKeys::coachStepsDone, bits);
  if (bits == kAllDone && prefs.isOpen()) prefs.Save();
}

void CoachProgress::SkipAll(engine::Prefs& prefs) {
  prefs.SetInt(PreferenceKeys::coachStepsDone, kAllDone);
  if (prefs.isOpen()) prefs.Save();
}

// None yields an empty key; the keyboard wording has its own key ending in "Keys".
const char* CoachProgress::TextKey(Step step, bool keys) {
  switch (step) {
    case Step::DragBall: return keys ? "CoachDragBallKeys" : "CoachDragBall";
    case Step::AimTurn: return keys ? "CoachAimTurnKeys" : "CoachAimTurn";
    case Step::Throw: return keys ? "CoachThrowKeys" : "CoachThrow";
    case Step::None: break;
  }
  return "";
}

const char* CoachProgress::Picture(Step step) {
  switch (step) {
    case Step::DragBall: return "HelpDragBall";
    case Step::AimTurn: return "HelpAimTurn";
    case Step::Throw: return "HelpCurveBall";
    case Step::None: break;
  }
  return "";
}

}  // namespace Pindrake
