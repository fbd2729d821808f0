/*
 * Reads and writes goals and career counters as arrays and numbers in the preferences. Two goal
 * lists are kept side by side: one of goals earned, which Earn() adds to, and one of messages to
 * show, which Announced() takes from. Goals pass through GoalsUnder() when read and StoreGoals()
 * when written. These functions set values without calling Save(); GoalTracker::GameFinished()
 * does that after its last change.
 */
#include "game/match/GoalRecord.h"

#include <algorithm>

#include "engine/Prefs.h"
#include "game/common/PreferenceKeys.h"

namespace Pindrake::GoalRecord {

using engine::ArrayPrefs::GetIntArray;
using engine::ArrayPrefs::GetStringArray;
using engine::ArrayPrefs::SetIntArray;
using engine::ArrayPrefs::SetStringArray;

namespace {

// Goal numbers from the store, unknown ones dropped (a file from a later version).
std::vector<Goal> GoalsUnder(const engine::Prefs& prefs, const char* key) {
  // The order in the store is kept and repeats are dropped, so a stored 3, -1, 3 reads as goal 3
  // once.
  std::vector<Goal> out;
  for (int n : GetIntArray(prefs, key))
    if (n >= 0 && n < kGoalCount && std::find(out.begin(), out.end(), Goal(n)) == out.end()) out.push_back(Goal(n));
  return out;
}

void StoreGoals(engine::Prefs& prefs, const char* key, const std::vector<Goal>& goals) {
  std::vector<int> numbers;
  for (Goal g : goals) numbers.push_back(GoalIndex(g));
  SetIntArray(prefs, key, numbers);
}

}  // namespace

GoalSet Earned(const engine::Prefs& prefs) {
  GoalSet set;
  for (Goal g : GoalsUnder(prefs, PreferenceKeys::goalsEarned)) set.set(static_cast<size_t>(GoalIndex(g)));
  return set;
}

GoalCareer Career(const engine::Prefs& prefs) {
  GoalCareer career;
  // A negative stored count reads as zero games.
  career.gamesPlayed = std::max(0, prefs.GetInt(PreferenceKeys::goalGamesPlayed));
  for (int alley : GetIntArray(prefs, PreferenceKeys::goalAlleysBowled)) career.alleysBowled.insert(alley);
  for (auto& id : GetStringArray(prefs, PreferenceKeys::goalOpponentsBeaten)) career.opponentsBeaten.insert(id);
  return career;
}

void StoreCareer(engine::Prefs& prefs, const GoalCareer& career) {
  prefs.SetInt(PreferenceKeys::goalGamesPlayed, career.gamesPlayed);
  SetIntArray(prefs, PreferenceKeys::goalAlleysBowled, {career.alleysBowled.begin(), career.alleysBowled.end()});
  SetStringArray(prefs, PreferenceKeys::goalOpponentsBeaten,
                 {career.opponentsBeaten.begin(), career.opponentsBeaten.end()});
}

std::vector<Goal> Earn(engine::Prefs& prefs, const GoalSet& reached) {
  std::vector<Goal> earned = GoalsUnder(prefs, PreferenceKeys::goalsEarned);
  std::vector<Goal> queue = GoalsUnder(prefs, PreferenceKeys::goalsToAnnounce);
  std::vector<Goal> fresh;
  for (int n = 0; n < kGoalCount; ++n) {
    // A goal already in the earned list is skipped even when its message has been shown and has
    // left the queue, so it is not announced a second time.
    if (!reached.test(static_cast<size_t>(n)) || std::find(earned.begin(), earned.end(), Goal(n)) != earned.end())
      continue;
    fresh.push_back(Goal(n));
    earned.push_back(Goal(n));
    queue.push_back(Goal(n));
  }
  // BowlerGoals() reports the same goals again after later balls; leaving here spares the store a
  // rewrite when none is new.
  if (fresh.empty()) return fresh;
  StoreGoals(prefs, PreferenceKeys::goalsEarned, earned);
  StoreGoals(prefs, PreferenceKeys::goalsToAnnounce, queue);
  return fresh;
}

std::vector<Goal> ToAnnounce(const engine::Prefs& prefs) { return GoalsUnder(prefs, PreferenceKeys::goalsToAnnounce); }

// Takes the goal out of the queue alone; it stays in the earned list. A goal that is not queued
// leaves the queue as it was.
void Announced(engine::Prefs& prefs, Goal goal) {
  auto queue = ToAnnounce(prefs);
  std::erase(queue, goal);
  StoreGoals(prefs, PreferenceKeys::goalsToAnnounce, queue);
}

}  // namespace Pindrake::GoalRecord
