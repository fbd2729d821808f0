#pragma once
// The goals as the preferences keep them: which are earned, which still wait
// for their message, and the counters behind them. A file from before goals
// existed has none of the keys and reads as nothing earned yet.
#include <vector>

#include "game/match/GoalRules.h"

namespace engine {
class Prefs;
}

namespace Pindrake::GoalRecord {

GoalSet Earned(const engine::Prefs& prefs);
GoalCareer Career(const engine::Prefs& prefs);
void StoreCareer(engine::Prefs& prefs, const GoalCareer& career);

// Marks the goals of `reached` not earned before, queues their messages and
// returns them in goal order. A goal is earned once: reaching it again adds nothing.
std::vector<Goal> Earn(engine::Prefs& prefs, const GoalSet& reached);

// The goals whose message is still to show, oldest first.
std::vector<Goal> ToAnnounce(const engine::Prefs& prefs);
void Announced(engine::Prefs& prefs, Goal goal);

}  // namespace Pindrake::GoalRecord
