/*
 * Applies one ball at a time to a bowler's record. FinishedBowl picks the record, checks the input
 * and hands over to the rules for frames 1 to 9 or for the tenth frame, which spreads its balls
 * over slots 10 to 12. Those classify the ball, have ScoreBoardUpdate write it, settle bonuses
 * that are now due, and only then close the slot. checkStrikesInRow carries strikes still waiting
 * for their bonus from one ball to the next.
 */
#include "game/match/ScoreBoardCalculator.h"

#include <algorithm>
#include <exception>

#include "engine/Engine.h"
#include "game/common/Tags.h"
#include "game/match/FrameClosedListener.h"
#include "game/match/ScoreBoardData.h"
#include "game/match/ScoreBoardUpdate.h"

namespace Pindrake {

void ScoreBoardCalculator::FinishedBowl(int bowlPinCount, int currentPlayer, bool leftSplit) {
  _leftSplit = leftSplit;
  auto* data = GetComponent<ScoreBoardData>();
  auto* update = GetComponent<ScoreBoardUpdate>();
  _score = data ? data->Player(currentPlayer) : nullptr;
  if (!_score || !update) {
    engine().log.Error("ScoreBoardCalculator: no score record for player " + std::to_string(currentPlayer));
    return;
  }
  if (_score->gameFinished || _score->TenthFrameComplete()) {
    engine().log.Warning("ScoreBoardCalculator: ball ignored, player " + std::to_string(currentPlayer) +
                         " has finished");
    _score = nullptr;
    return;
  }
  // Out-of-range counts are still scored after clamping: 12 counts as 10 and -1 as 0.
  if (bowlPinCount < 0 || bowlPinCount > FrameSlots::kAllPins) {
    engine().log.Warning("ScoreBoardCalculator: pin count " + std::to_string(bowlPinCount) + " clamped");
    bowlPinCount = std::clamp(bowlPinCount, 0, FrameSlots::kAllPins);
  }
  if (_score->currentFrame >= FrameSlots::kTenthFrame) ApplyTenthFrameBall(*update, bowlPinCount, currentPlayer);
  else ApplyFrameBall(*update, bowlPinCount, currentPlayer);
  _score = nullptr;
}

// A strike is tested before a spare, and both tests read currentFrame and currentBowl, so they
// must run before CloseSlot moves these on.
void ScoreBoardCalculator::ApplyFrameBall(ScoreBoardUpdate& update, int count, int player) {
  ScoreData& score = *_score;
  const int s = score.currentFrame;
  if (IsStrike(count)) {
    WasStrike();
    update.UpdateScoreBoardDataStrike(player, s, FrameSlots::kFirstBall, count);
    // A spare in the previous frame needs just this one ball, so it can be settled now. The strike
    // itself joins the pending count instead.
    SpareHandler(player, s);
    score.currentSparesInRow = 0;
    ++score.checkStrikesInRow;
    ++score.currentStrikesInRow;
  } else if (IsSpare(count)) {
    WasSpare();
    update.UpdateScoreBoardDataSpare(player, s, FrameSlots::kSecondBall, count);
    StrikeHandler(player, s);
    score.currentStrikesInRow = 0;
    ++score.currentSparesInRow;
    score.checkStrikesInRow = 0;
  } else {
    const int b = score.currentBowl;
    update.UpdateScoreBoardData(player, s, b, count);
    // Only a first ball here meets a full rack, so a split flagged on a second ball is not marked.
    if (_leftSplit && b == FrameSlots::kFirstBall) update.MarkSplit(player, s);
    update.UpdateTextBoardData(player, s, b, count);
    if (b == FrameSlots::kFirstBall) {
      SpareHandler(player, s);
      score.currentBowl = FrameSlots::kSecondBall;
      return;  // the frame stays open
    }
    // Both balls of the frame are known here, which is what a waiting strike needs. After strikes
    // in frames 4 and 5, the second ball of frame 6 settles both with a pending count of 2.
    StrikeHandler(player, s);
    score.currentStrikesInRow = 0;
    score.currentSparesInRow = 0;
    score.checkStrikesInRow = 0;
  }
  CloseSlot();
  TellController();
}

// One ball per slot; every ball closes its slot.
void ScoreBoardCalculator::ApplyTenthFrameBall(ScoreBoardUpdate& update, int count, int player) {
  ScoreData& score = *_score;
  const int s = score.currentFrame;
  bool closesFrame = true;
  if (IsStrike(count)) {
    WasStrike();
    update.UpdateScoreBoardDataStrike(player, s, FrameSlots::kFirstBall, count);
    SpareHandler(player, s);
    // Only the tenth frame's first strike waits for bonus balls.
    if (s == FrameSlots::kTenthFrame) ++score.checkStrikesInRow;
    ++score.currentStrikesInRow;
    score.currentSparesInRow = 0;
    // The third ball is the last one, so nothing further can settle the strikes still waiting.
    if (s == FrameSlots::kTenthThirdBall) StrikeHandler(player, s);
  } else if (IsSpare(count)) {
    WasSpare();
    update.UpdateScoreBoardDataSpare(player, s, FrameSlots::kFirstBall, count);
    StrikeHandler(player, s);
    score.currentStrikesInRow = 0;
    ++score.currentSparesInRow;
  } else {
    update.UpdateScoreBoardData(player, s, FrameSlots::kFirstBall, count);
    if (_leftSplit && OnFullRack(s)) update.MarkSplit(player, s);
    SpareHandler(player, s);
    // A strike in frame 9 needs the balls in slots 10 and 11, so it waits for the second. If slot
    // 10 was itself a strike, settling waits for slot 12.
    const bool openTenth = s == FrameSlots::kTenthSecondBall && !score.Slot(FrameSlots::kTenthFrame).isStrike;
    if (openTenth || s == FrameSlots::kTenthThirdBall) StrikeHandler(player, s);
    update.UpdateTextBoardData(player, s, score.currentBowl, count);
    closesFrame = false;
  }
  CloseSlot();
  // A ball that is neither strike nor spare closes its slot without telling the controller.
  if (closesFrame) TellController();
}

// Ten pins on a second ball after a miss is not a strike; IsSpare takes it as 0 + 10.
bool ScoreBoardCalculator::IsStrike(int bowlPinCount) const {
  if (!_score || bowlPinCount != FrameSlots::kAllPins) return false;
  const int s = _score->currentFrame;
  // The tenth frame's second ball is a strike only on a fresh rack, after a strike.
  if (s == FrameSlots::kTenthSecondBall) return _score->Slot(FrameSlots::kTenthFrame).isStrike;
  return _score->currentBowl == FrameSlots::kFirstBall;
}

bool ScoreBoardCalculator::IsSpare(int bowlPinCount) const {
  if (!_score) return false;
  const int s = _score->currentFrame;
  if (s < FrameSlots::kTenthFrame)
    return _score->currentBowl == FrameSlots::kSecondBall &&
           _score->Slot(s).frameBall1 + bowlPinCount == FrameSlots::kAllPins;
  if (s == FrameSlots::kTenthSecondBall) {
    const FrameData& tenth = _score->Slot(FrameSlots::kTenthFrame);
    return !tenth.isStrike && tenth.frameBall1 + bowlPinCount == FrameSlots::kAllPins;
  }
  return false;  // slot 10 has no first ball to spare; slot 12 is a fill ball
}

// Looks back over the slots just before this one: the second strike in a row is marked a double,
// and the third and later ones both double and turkey. The bounds on s keep the look-back from
// going below slot 1.
void ScoreBoardCalculator::WasStrike() {
  const int s = _score->currentFrame;
  FrameData& slot = _score->Slot(s);
  slot.isStrike = true;
  if (s >= 2 && _score->Slot(s - 1).isStrike) {
    slot.isDouble = true;
    if (s >= 3 && _score->Slot(s - 2).isStrike) slot.isTurkey = true;
  }
}

void ScoreBoardCalculator::WasSpare() { _score->Slot(_score->currentFrame).isSpare = true; }

// Passes the whole run of waiting strikes on in one call, then zeroes the count so that the same
// run is not settled again.
void ScoreBoardCalculator::StrikeHandler(int currentPlayer, int currentFrame) {
  if (!_score || _score->checkStrikesInRow <= 0) return;
  const int pending = _score->checkStrikesInRow;
  GetComponent<ScoreBoardUpdate>()->UpdatePreviousFrameForStrike(currentPlayer, currentFrame, pending);
  _score->checkStrikesInRow = 0;
}

// The spare flag is not cleared here. The bonus is given once because frames 1 to 9 call this for
// the first ball only, and in the tenth each ball has its own slot.
void ScoreBoardCalculator::SpareHandler(int currentPlayer, int currentFrame) {
  if (!_score || currentFrame < 2 || !_score->Slot(currentFrame - 1).isSpare) return;
  GetComponent<ScoreBoardUpdate>()->UpdatePreviousFrameForSpare(currentPlayer, currentFrame);
}

// In the tenth frame the previous slot decides: after a strike and then 7 pins, the third ball
// meets only the 3 left, so it is not on a full rack.
bool ScoreBoardCalculator::OnFullRack(int slot) const {
  if (slot < FrameSlots::kTenthFrame) return _score->currentBowl == FrameSlots::kFirstBall;
  if (slot == FrameSlots::kTenthFrame) return true;
  const FrameData& before = _score->Slot(slot - 1);
  return before.isStrike || before.isSpare;
}

void ScoreBoardCalculator::CloseSlot() {
  _score->Slot(_score->currentFrame).frameDone = true;
  ++_score->currentFrame;
  _score->currentBowl = FrameSlots::kFirstBall;
}

// Runs after CloseSlot, so the listener finds the record already on the next slot. Without a
// tagged object or a listener on it, nothing happens.
void ScoreBoardCalculator::TellController() const {
  auto* controller = engine().FindWithTag(Tags::gameController);
  if (auto* listener = controller ? controller->GetComponent<FrameClosedListener>() : nullptr)
    listener->LoadAnimationsAfterFrame();
}

}  // namespace Pindrake
