#pragma once
// The goals a bowler can chase, in the order the goals page lists them. The
// numbers are fixed: the preferences keep earned goals by them. Each name is
// also the badge's atlas element ("Goal" + name, and + "Locked" for the look
// before it is earned) and the stem of its two texts ("Goal" + name and
// "Goal" + name + "How"). Plain names only: the asset generator reads this too.
#include <array>
#include <string>
#include <string_view>

namespace Pindrake {

enum class Goal : int {
  FirstStrike = 0,
  FirstSpare,
  Turkey,
  FourBagger,
  TenthDouble,
  CleanGame,
  SpareEveryFrame,
  Score200,
  Score250,
  Perfect300,
  SevenTen,
  FourSix,
  Washout,
  FirstWin,
  EveryOpponent,
  TopDifficulty,
  EveryAlley,
  PassAndPlay,
  TenGames,
  HundredGames,
};

inline constexpr int kGoalCount = 20;

inline constexpr std::array<std::string_view, kGoalCount> kGoalNames = {
    "FirstStrike",   "FirstSpare",    "Turkey",     "FourBagger",  "TenthDouble", "CleanGame",    "SpareEveryFrame",
    "Score200",      "Score250",      "Perfect300", "SevenTen",    "FourSix",     "Washout",      "FirstWin",
    "EveryOpponent", "TopDifficulty", "EveryAlley", "PassAndPlay", "TenGames",    "HundredGames",
};

// How hard a goal is, which picks its badge's metal.
enum class GoalTier { Bronze, Silver, Gold };

inline constexpr std::array<GoalTier, kGoalCount> kGoalTiers = {
    GoalTier::Bronze, GoalTier::Bronze, GoalTier::Silver, GoalTier::Silver, GoalTier::Silver,
    GoalTier::Gold,   GoalTier::Gold,   GoalTier::Silver, GoalTier::Gold,   GoalTier::Gold,
    GoalTier::Gold,   GoalTier::Silver, GoalTier::Silver, GoalTier::Bronze, GoalTier::Gold,
    GoalTier::Gold,   GoalTier::Silver, GoalTier::Bronze, GoalTier::Bronze, GoalTier::Gold,
};

constexpr int GoalIndex(Goal goal) { return static_cast<int>(goal); }
inline std::string GoalName(Goal goal) { return std::string(kGoalNames[static_cast<size_t>(goal)]); }
inline std::string GoalBadge(Goal goal) { return "Goal" + GoalName(goal); }
inline std::string GoalBadgeLocked(Goal goal) { return GoalBadge(goal) + "Locked"; }
inline std::string GoalTitleKey(Goal goal) { return "Goal" + GoalName(goal); }
inline std::string GoalHowKey(Goal goal) { return "Goal" + GoalName(goal) + "How"; }

}  // namespace Pindrake
