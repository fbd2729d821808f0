#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "game/common/PreferenceKeys.h"
#include "game/match/GoalRules.h"

namespace Pindrake {

class ScoreData;

// Watches a game for goals: every scored ball, what a first ball left and
// whether the second took it, and at the end the mode and the counters
// behind the career goals. Earned goals go to the preferences and to the
// scene's announcer. Sits beside the match controller; the practice lane has
// none, so practice counts for nothing.
class GoalTracker : public engine::Component {
 public:
  void Awake() override;

  // After the scorer has taken a ball: the pins that stood before it, those it
  // knocked down, and after a first ball the leave, when the rack agrees with the count.
  void BallScored(int player, int standingBefore, int knocked, std::optional<PinRack> leave);
  // Once every bowler has finished.
  void GameFinished();

  const std::vector<GoalLeave>& leavesOf(int player) const { return _leaves.at(static_cast<size_t>(player)); }

 private:
  const ScoreData* ScoreOf(int player) const;
  bool CountsFor(int player) const;
  GoalGameFacts Facts() const;
  void Earn(const GoalSet& reached);

  bool _survival = false;
  int _players = 1;
  std::array<std::vector<GoalLeave>, kMostBowlers> _leaves;
  std::array<std::optional<PinRack>, kMostBowlers> _pendingLeave;
};

}  // namespace Pindrake
