/*
 * Finds scoreboard texts by names built from bowler, frame and ball, and writes marks and totals
 * into them. Single marks come in from the caller, while totals are read from ScoreBoardData on
 * the same object. SyncToScoreboards redraws the boards from that model through the same writing
 * methods.
 */
#include "game/match/ScoreBoardTextUpdate.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/common/SaveDataTags.h"
#include "game/common/Tags.h"
#include "game/match/ScoreBoardData.h"
#include "game/match/ScoreBoardText.h"
#include "game/match/SplitRing.h"

namespace Pindrake {

void ScoreBoardTextUpdate::Awake() { _scoreBoardData = GetComponent<ScoreBoardData>(); }

void ScoreBoardTextUpdate::Write(const std::string& name, const std::string& text) {
  if (auto* o = engine().Find(name)) SetScoreBoardText(*o, text);
}

void ScoreBoardTextUpdate::UpdateFrameBall(int currentPlayer, int currentFrame, int currentBall,
                                           const std::string& textToDisplay) {
  // Bowlers are 0-based in the code and 1-based in the names: bowler 0, frame 3, ball 2 is
  // "1Frame3Ball2".
  Write(std::to_string(currentPlayer + 1) + _frame + std::to_string(currentFrame) + _ball + std::to_string(currentBall),
        textToDisplay);
}

void ScoreBoardTextUpdate::MarkSplit(int currentPlayer, int currentFrame, bool split) {
  auto* o = engine().Find(std::to_string(currentPlayer + 1) + _frame + std::to_string(currentFrame) + "Split");
  if (auto* ring = o ? o->GetComponent<SplitRing>() : nullptr) ring->Show(split);
}

void ScoreBoardTextUpdate::UpdateFrameTotals(int currentPlayer, int currentFrame) {
  const ScoreData* score = _scoreBoardData ? _scoreBoardData->Player(currentPlayer) : nullptr;
  if (!score) return;
  if (currentFrame > 0) {
    int sum = 0;
    for (int k = 1; k <= currentFrame && k <= FrameSlots::kSlots; ++k) {
      sum += score->Slot(k).frameTotal;
      // Slots 10 and up share the box of frame 10, so a later slot overwrites it with a larger or
      // equal sum. With 80 after nine frames and an open tenth worth 9 held in slot 11, the box
      // gets 80 at slot 10 and then 89.
      Write(std::to_string(currentPlayer + 1) + _frame + std::to_string(std::min(k, 10)) + "Total", std::to_string(sum));
    }
  }
  UpdateFinalScore(currentPlayer);
}

void ScoreBoardTextUpdate::UpdateFinalScore(int currentPlayer) {
  const ScoreData* score = _scoreBoardData ? _scoreBoardData->Player(currentPlayer) : nullptr;
  if (score) Write(std::to_string(currentPlayer + 1) + "FinalScore", std::to_string(score->totalScore));
}

void ScoreBoardMultiTextUpdate::Start() {
  if (auto* handler = engine().FindWithTag(Tags::scoreBoardHandler)) {
    _scoreBoardTextUpdate = handler->GetComponent<ScoreBoardTextUpdate>();
    _scoreBoardData = handler->GetComponent<ScoreBoardData>();
  }
}

void ScoreBoardMultiTextUpdate::SyncToScoreboards() {
  if (!_scoreBoardTextUpdate || !_scoreBoardData) return;
  const int players = engine().prefs.GetInt(SaveDataTags::numberOfPlayers);
  for (int i = 0; i < players; ++i) {
    const ScoreData* score = _scoreBoardData->Player(i);
    if (!score) break;
    // currentFrame is the slot of the next ball, so the redraw stops one slot before it.
    for (int k = 1; k <= score->currentFrame - 1 && k <= FrameSlots::kSlots; ++k) {
      const FrameData& f = score->Slot(k);
      // The flag is passed on when false too, so a ring left from an earlier state is taken off.
      _scoreBoardTextUpdate->MarkSplit(i, k, f.isSplit);
      if (f.isStrike) {
        _scoreBoardTextUpdate->UpdateFrameBall(i, k, 1, "X");
      } else if (!f.isSpare) {
        _scoreBoardTextUpdate->UpdateFrameBall(i, k, 1, std::to_string(f.frameBall1));
        _scoreBoardTextUpdate->UpdateFrameBall(i, k, 2, std::to_string(f.frameBall2));
      } else if (k <= 9) {
        _scoreBoardTextUpdate->UpdateFrameBall(i, k, 1, std::to_string(f.frameBall1));
        _scoreBoardTextUpdate->UpdateFrameBall(i, k, 2, "/");
      } else {
        // From slot 10 on, a ball has a slot to itself, so the mark goes to ball 1 of that slot. A
        // tenth frame of 7 and 3 shows "7" in slot 10 and "/" in slot 11.
        _scoreBoardTextUpdate->UpdateFrameBall(i, k, 1, "/");
      }
    }
    _scoreBoardTextUpdate->UpdateFrameTotals(i, score->currentFrame - 1);
  }
}

}  // namespace Pindrake
