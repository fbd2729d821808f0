#pragma once

namespace Pindrake {

class ScoreData;

// What the statistics count in one bowler's game, over all 13 slots in order.
struct GameMeasures {
  int strikes = 0;
  int spares = 0;
  int longestStrikeRun = 0;
  int longestSpareRun = 0;
  int turkeys = 0;  // one for every third strike of each run of strike slots
  bool perfectGame = false;
};

GameMeasures MeasureGame(const ScoreData& score);

}  // namespace Pindrake
