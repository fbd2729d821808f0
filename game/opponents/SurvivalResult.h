#pragma once
// What a finished survival game does to the run: a win (a tie included) counts
// a challenger, adds the score, keeps the last 21 totals' average and moves on
// to the next opponent; a loss ends the run. Applied once per finished game,
// however often the result page opens.
#include <cstddef>
#include <string>

namespace engine { class Engine; }

namespace Pindrake {

struct SurvivalTally {
  bool playerWon = false;
  int challengersDefeated = 0;  // as the result page shows them: after a win, or the run's before a loss
  int score = 0;
  int average = 0;
};

class SurvivalResult {
 public:
  // The match controller marks a survival game whose result is still to be applied.
  static constexpr const char* kPendingKey = "survivalResultPending";
  // The tally of the last applied result, [won, challengers, score, average],
  // so a reopened result page shows what it showed the first time.
  static constexpr const char* kLastTallyKey = "survivalLastTally";
  // The opponent of that game, for the result page to name.
  static constexpr const char* kOpponentKey = "survivalLastOpponent";
  static constexpr size_t kAverageRecordLength = 21;

  // Also notes the opponent met (the order's entry at the current level).
  static void MarkGameFinished(engine::Engine& engine);
  static std::string Opponent(engine::Engine& engine);
  static bool IsPending(engine::Engine& engine);
  // A tie is the player's.
  static bool PlayerWins(int playerTotal, int opponentTotal) { return playerTotal >= opponentTotal; }
  // Applies the rules if this game's result is pending, and returns what to show.
  static SurvivalTally Apply(engine::Engine& engine, int playerTotal, int opponentTotal);
};

}  // namespace Pindrake
