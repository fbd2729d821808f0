#pragma once
// Which goals a game earns. Pure: the score model, the leaves the bowler
// tried to convert and the career counters in, a set of goals out.
#include <bitset>
#include <set>
#include <span>
#include <string>

#include "game/common/GoalNames.h"
#include "game/match/LeaveNames.h"

namespace Pindrake {

class ScoreData;

using GoalSet = std::bitset<kGoalCount>;

// What a first ball left and whether the second ball took it all.
struct GoalLeave {
  PinRack pinsLeft;
  bool converted = false;
};

enum class GoalGameMode { Single, PassAndPlay, Survival };

// What the finished game was, beyond its balls.
struct GoalGameFacts {
  GoalGameMode mode = GoalGameMode::Single;
  int alley = 0;             // the theme bowled on
  std::string opponent;      // survival: the profile id met
  bool survivalWon = false;  // a tie counts as a win, as the run has it
  int survivalDifficulty = 0;
};

// What the goals count over games.
struct GoalCareer {
  int gamesPlayed = 0;
  std::set<int> alleysBowled;
  std::set<std::string> opponentsBeaten;
};

inline constexpr int kGoalAlleyCount = 10;
inline constexpr int kGoalOpponentCount = 6;
inline constexpr int kGoalTopDifficulty = 3;

// The career after one more finished game.
GoalCareer CountGame(GoalCareer career, const GoalGameFacts& game);

// Goals a bowler's balls have earned so far; those that need the whole game
// only once the bowler's game is finished.
GoalSet BowlerGoals(const ScoreData& score, std::span<const GoalLeave> leaves);

// Goals of a finished game: its mode and the career counted with it.
GoalSet GameGoals(const GoalGameFacts& game, const GoalCareer& careerAfter);

}  // namespace Pindrake
