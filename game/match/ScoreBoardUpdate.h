#pragma once
#include <string>

#include "engine/Component.h"

namespace Pindrake {

class ScoreBoardData;
class ScoreBoardTextDisplay;
class ScoreData;

// Writes balls, frame totals and bonuses into the score model and mirrors them
// on the scoreboard texts. Frames are 1-based slot numbers, players 0-based.
// Lives on the scoreboard handler object beside ScoreBoardData; the texts are
// whatever ScoreBoardTextDisplay that object carries (none: model only).
class ScoreBoardUpdate : public engine::Component {
 public:
  // Creates one record per bowler of the coming match ("numberOfPlayers").
  void Start() override;

  void UpdateFrameBowlData(int currentPlayer, int currentFrame, int currentBowl, int score);
  // Store the ball, then show it as the pin count, "X" or "/".
  void UpdateScoreBoardData(int currentPlayer, int currentFrame, int currentBowl, int score);
  void UpdateScoreBoardDataStrike(int currentPlayer, int currentFrame, int currentBowl, int score);
  void UpdateScoreBoardDataSpare(int currentPlayer, int currentFrame, int currentBowl, int score);
  // The slot's first ball left a split: noted, and ringed on the board.
  void MarkSplit(int currentPlayer, int currentFrame);

  // frameTotal = both balls + bonus, added to the bowler's total.
  void UpdateFrameTotalData(int currentPlayer, int currentFrame);
  // The tenth frame's total when its first ball was no strike: slot 10 + slot 11 + bonus, into slot 11.
  void UpdateFrameFinalTotalData(int currentPlayer, int currentFrame);
  // Writes the total of a frame closed by an open second ball (frames 1 to 9,
  // or slot 11 of an open tenth frame) and refreshes the running totals.
  void UpdateTextBoardData(int currentPlayer, int currentFrame, int currentBowl, int score);

  // Settles the spare in the slot before `currentFrame` with that slot's first ball.
  void UpdatePreviousFrameForSpare(int currentPlayer, int currentFrame);
  // Settles the run of pending strikes that ends just before `currentFrame`
  // (before slot 10 when `currentFrame` is 11 or 12), latest first.
  void UpdatePreviousFrameForStrike(int currentPlayer, int currentFrame, int amountOfStrikesInARow);

  // `index` is a 0-based list index here. A spare by its two balls (0 then 10 counts).
  bool IsASpare(int currentPlayer, int index) const;
  // The first balls of list entries `index` and `index` + 1 make ten.
  bool IsASpareOnFinal(int currentPlayer, int index) const;

 private:
  ScoreData& Player(int currentPlayer) const;
  void WriteMark(int currentPlayer, int currentFrame, int currentBowl, const std::string& text) const;
  void RefreshTotals(int currentPlayer, int upToFrame) const;
};

}  // namespace Pindrake
