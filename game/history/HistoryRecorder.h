#pragma once
// Keeps every finished game in the history: notes each ball as it is scored
// (where it fell in the frame, what it knocked down, which pins it left) and,
// when the game ends, hands the whole game to the store. Sits on the object
// tagged "GameController"; practice has no such object and keeps nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "game/history/KeptGame.h"

namespace Pindrake {

class ScoreBoardData;
class ScoreData;

class HistoryRecorder : public engine::Component {
 public:
  // A ball of bowler `bowler` (0-based) was counted; `score` is that bowler's
  // record before the ball goes into it.
  void BallScored(int bowler, const ScoreData& score, int down, PinMask left);
  // The game is over: keeps it with every bowler's balls and score.
  void KeepGame(const ScoreBoardData& board, KeptMode mode, const std::string& opponent);

  // What plays the game again; whoever records the inputs fills these in
  // before the game ends.
  std::uint32_t seed = 0;
  std::string inputs;

 private:
  std::vector<KeptBowler> _bowlers;
};

// The frame and ball of the next ball of `score`.
KeptBall NextBallOf(const ScoreData& score);
// The pins of a rack that still stand, from the rack's pin objects in pin order.
PinMask StandingPins(const std::vector<bool>& standing);
// Now, as the history writes dates.
std::string DateNow();

}  // namespace Pindrake
