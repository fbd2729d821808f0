/*
 * Works out goals from a score, the leaves of first balls and the career counters, without
 * touching the preferences. CountGame() has to run before GameGoals(), which judges the career
 * with the finished game included. BowlerGoals() can run after any ball, because it holds back the
 * goals that need a complete game. Both return everything reached, whether or not it was earned
 * earlier.
 */
#include "game/match/GoalRules.h"

#include "game/common/WorldTextKeys.h"
#include "game/match/FrameMessage.h"
#include "game/match/GameMeasures.h"
#include "game/match/ScoreData.h"

namespace Pindrake {

namespace {

constexpr int kTurkeyRun = 3;
constexpr int kFourBaggerRun = 4;
constexpr int kGreatGame = 200;
constexpr int kSuperGame = 250;
constexpr int kTenGames = 10;
constexpr int kHundredGames = 100;

// The leave must match exactly: converting 4, 6 and 7 does not count as converting 4 and 6.
bool Converted(std::span<const GoalLeave> leaves, const PinRack& leave) {
  for (const GoalLeave& l : leaves)
    if (l.converted && l.pinsLeft == leave) return true;
  return false;
}

bool ConvertedWashout(std::span<const GoalLeave> leaves) {
  for (const GoalLeave& l : leaves)
    if (l.converted && NameLeave(l.pinsLeft).key == WorldTextKeys::leaveWashout) return true;
  return false;
}

// Frames 1 to 9 carry their mark on their slot; the tenth on its first ball
// (a strike) or its second (a spare).
bool Marked(const ScoreData& score, int frame, bool sparesOnly) {
  if (frame < FrameSlots::kTenthFrame) {
    const FrameData& slot = score.Slot(frame);
    return slot.isSpare || (!sparesOnly && slot.isStrike);
  }
  // A strike on the tenth's first ball rules out a spare there. With sparesOnly, a tenth of 7 and
  // 3 passes and one opening with a strike fails.
  const bool spare = score.Slot(FrameSlots::kTenthSecondBall).isSpare && !score.Slot(FrameSlots::kTenthFrame).isStrike;
  return spare || (!sparesOnly && score.Slot(FrameSlots::kTenthFrame).isStrike);
}

bool EveryFrame(const ScoreData& score, bool sparesOnly) {
  for (int frame = 1; frame <= FrameSlots::kTenthFrame; ++frame)
    if (!Marked(score, frame, sparesOnly)) return false;
  return true;
}

// Sets a bit and never clears one, so a false condition leaves the set as it was.
void Set(GoalSet& set, Goal goal, bool earned) {
  if (earned) set.set(static_cast<size_t>(GoalIndex(goal)));
}

}  // namespace

// Works on its own copy of the career; the caller has to store the result. The sets ignore an
// alley or opponent met before, while gamesPlayed rises with each call.
GoalCareer CountGame(GoalCareer career, const GoalGameFacts& game) {
  ++career.gamesPlayed;
  if (game.alley >= 0 && game.alley < kGoalAlleyCount) career.alleysBowled.insert(game.alley);
  if (game.mode == GoalGameMode::Survival && game.survivalWon && !game.opponent.empty())
    career.opponentsBeaten.insert(game.opponent);
  return career;
}

GoalSet BowlerGoals(const ScoreData& score, std::span<const GoalLeave> leaves) {
  GoalSet earned;
  const GameMeasures m = MeasureGame(score);
  Set(earned, Goal::FirstStrike, m.strikes > 0);
  Set(earned, Goal::FirstSpare, m.spares > 0);
  // Thresholds add up: a run of four strikes earns both Turkey and FourBagger, as a score of 300
  // earns all three score goals below.
  Set(earned, Goal::Turkey, m.longestStrikeRun >= kTurkeyRun);
  Set(earned, Goal::FourBagger, m.longestStrikeRun >= kFourBaggerRun);
  Set(earned, Goal::TenthDouble,
      score.Slot(FrameSlots::kTenthFrame).isStrike && score.Slot(FrameSlots::kTenthSecondBall).isStrike);
  Set(earned, Goal::SevenTen, Converted(leaves, Pins({7, 10})));
  Set(earned, Goal::FourSix, Converted(leaves, Pins({4, 6})));
  Set(earned, Goal::Washout, ConvertedWashout(leaves));
  // Below this line a goal needs the finished game. A running total of 210 before the tenth is
  // complete earns no score goal yet.
  if (!score.TenthFrameComplete()) return earned;
  Set(earned, Goal::CleanGame, EveryFrame(score, false));
  Set(earned, Goal::SpareEveryFrame, EveryFrame(score, true));
  Set(earned, Goal::Score200, score.totalScore >= kGreatGame);
  Set(earned, Goal::Score250, score.totalScore >= kSuperGame);
  Set(earned, Goal::Perfect300, score.totalScore == kPerfectScore);
  return earned;
}

GoalSet GameGoals(const GoalGameFacts& game, const GoalCareer& careerAfter) {
  GoalSet earned;
  const bool survivalWin = game.mode == GoalGameMode::Survival && game.survivalWon;
  Set(earned, Goal::FirstWin, survivalWin);
  // The counters already include this game: with five opponents beaten before, a win over the
  // sixth makes 6 and earns the goal now.
  Set(earned, Goal::EveryOpponent, static_cast<int>(careerAfter.opponentsBeaten.size()) >= kGoalOpponentCount);
  Set(earned, Goal::TopDifficulty, survivalWin && game.survivalDifficulty >= kGoalTopDifficulty);
  Set(earned, Goal::EveryAlley, static_cast<int>(careerAfter.alleysBowled.size()) >= kGoalAlleyCount);
  Set(earned, Goal::PassAndPlay, game.mode == GoalGameMode::PassAndPlay);
  Set(earned, Goal::TenGames, careerAfter.gamesPlayed >= kTenGames);
  Set(earned, Goal::HundredGames, careerAfter.gamesPlayed >= kHundredGames);
  return earned;
}

}  // namespace Pindrake
