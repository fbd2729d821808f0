#pragma once
#include "engine/Component.h"

namespace Pindrake {

class ScoreData;
class ScoreBoardUpdate;

// The ten-pin rules: applies one ball to the bowler's record, settles strike
// and spare bonuses as soon as their balls are known, and tells the match
// controller (a FrameClosedListener on the object tagged "GameController")
// when a frame has closed. Sits beside ScoreBoardData and ScoreBoardUpdate.
class ScoreBoardCalculator : public engine::Component {
 public:
  // `bowlPinCount`: pins this ball knocked down; `currentPlayer`: 0-based bowler.
  // `leftSplit`: the ball, bowled at a full rack, left a split.
  // Balls for a bowler whose game is over are ignored.
  void FinishedBowl(int bowlPinCount, int currentPlayer, bool leftSplit = false);

  // Against the record of the ball being applied.
  bool IsStrike(int bowlPinCount) const;
  bool IsSpare(int bowlPinCount) const;
  void WasStrike();
  void WasSpare();
  // Settle the pending strikes, or the spare in the previous slot, at `currentFrame`.
  void StrikeHandler(int currentPlayer, int currentFrame);
  void SpareHandler(int currentPlayer, int currentFrame);

 private:
  void ApplyFrameBall(ScoreBoardUpdate& update, int bowlPinCount, int currentPlayer);
  void ApplyTenthFrameBall(ScoreBoardUpdate& update, int bowlPinCount, int currentPlayer);
  void CloseSlot();
  // The slot's ball was bowled at ten fresh pins.
  bool OnFullRack(int slot) const;
  void TellController() const;

  ScoreData* _score = nullptr;  // the bowler of the ball in hand, only during FinishedBowl
  bool _leftSplit = false;      // the same ball's
};

}  // namespace Pindrake
