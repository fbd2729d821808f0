#pragma once
#include <string>

namespace Pindrake {

// Every key of the preferences store, written once. Keys are case-sensitive and
// used exactly as spelled here. The comment after each group gives how values
// are stored: "bool" is the array helper's 1/0, "text bool" is "true"/"false".
// The most bowlers a game seats (pass and play for four).
inline constexpr int kMostBowlers = 4;

struct PreferenceKeys {
  // Match set-up and flow.
  static constexpr const char* numberOfPlayers = "numberOfPlayers";  // int, 1 to kMostBowlers
  static constexpr const char* currentPlayer = "CurrentPlayer";      // int
  static constexpr const char* survivialMode = "SurvivialMode";      // bool
  static constexpr const char* paused = "Paused";                    // text bool
  static constexpr const char* gameGutters = "Game Gutters";         // int

  // Survival run.
  static constexpr const char* survivalOrdering = "SurvivalOrdering";  // string array
  static constexpr const char* survivialModeLevel = "SurvivialModeLevel";
  static constexpr const char* survivalDifficulty = "survivalDifficulty";
  static constexpr const char* survivalChallengersDefeated = "survivalChallengersDefeated";
  static constexpr const char* survivalScore = "survivalScore";
  static constexpr const char* survivalAverageRecord = "survivalAverageRecord";  // int array
  static constexpr const char* survivalAverage = "survivalAverage";

  // Career statistics (ints, "ScoreQueue" an int array).
  static constexpr const char* bestScore = "Best Score";
  static constexpr const char* averageScore = "Average Score";
  static constexpr const char* scoreQueue = "ScoreQueue";
  static constexpr const char* numberOfGamesPlayed = "Number Of Games Played";
  static constexpr const char* mostStrikes = "Most Strikes";
  static constexpr const char* mostSpares = "Most Spares";
  static constexpr const char* mostStrikesInRow = "Most Strikes In Row";
  static constexpr const char* mostSparesInRow = "Most Spares In Row";
  static constexpr const char* framesBowled = "Frames Bowled";
  static constexpr const char* numberOfGutters = "Number of Gutters";
  static constexpr const char* mostGutters = "Most Gutters";
  static constexpr const char* totalPointsScored = "TotalPointsScored";
  static constexpr const char* totalStrikesMade = "TotalStrikesMade";
  static constexpr const char* totalTurkiesMade = "TotalTurkiesMade";
  static constexpr const char* totalPerfectsMade = "TotalPerfectsMade";

  // Settings, language, alley and ball.
  static constexpr const char* firstTimePlaying = "FirstTimePlaying";  // bool
  static constexpr const char* trackVolume = "TrackVolume";            // float
  static constexpr const char* sfxVolume = "SFXVolume";                // float
  static constexpr const char* defaultLanguage = "cws_defaultLanguage";  // string
  static constexpr const char* alleyInUse = "AlleyInUse";
  static constexpr const char* bowlingBallInUse = "BowlingBallInUse";
  static constexpr const char* alleyHighlighted = "AlleyHighlighted";
  static constexpr const char* bowlingBallHighlighted = "BowlingBallHighlighted";
  static constexpr const char* levelSelectMoving = "LevelSelectMoving";  // text bool
  static constexpr const char* bowlingBallMoving = "BowlingBallMoving";  // text bool
  static constexpr const char* scoreboardMoving = "ScoreboardMoving";    // int 1/0
  static constexpr const char* selectedScoreboard = "SelectedScoreboard";

  // Rating (bools).
  static constexpr const char* neverRate = "NeverRate";
  static constexpr const char* gameRated = "GameRated";

  // Graphics: int, 0 automatic (the frame-rate guard's ladder), 1 full, 2 fast (GraphicsChoice).
  static constexpr const char* graphicsQuality = "GraphicsQuality";
  // After each ball: int choices, 0 the default. The shot's figures: 0 shown, 1 hidden.
  // The instant replay: 0 after strikes and splits, 1 after every ball, 2 never.
  // The last ball's path on the lane: 0 drawn, 1 not.
  static constexpr const char* shotReadout = "ShotReadout";
  static constexpr const char* replayWhen = "ReplayWhen";
  static constexpr const char* ballTrail = "BallTrail";

  // The first-game tips: int, one bit per tip done (CoachProgress); all bits once skipped.
  static constexpr const char* coachStepsDone = "CoachStepsDone";

  // Goals (GoalNames.h): "GoalsEarned" an int array of goal numbers, "GoalsToAnnounce" the
  // earned ones whose message has not shown yet; the counters behind them: games finished
  // (any mode but practice), alley themes bowled (int array) and survival opponents beaten
  // (string array of profile ids).
  static constexpr const char* goalsEarned = "GoalsEarned";
  static constexpr const char* goalsToAnnounce = "GoalsToAnnounce";
  static constexpr const char* goalGamesPlayed = "GoalGamesPlayed";
  static constexpr const char* goalAlleysBowled = "GoalAlleysBowled";
  static constexpr const char* goalOpponentsBeaten = "GoalOpponentsBeaten";
};

// One game's results per bowler, read by the game-over pages:
// "Player" + the 0-based bowler index + a suffix, e.g. "Player0TotalScore".
struct PlayerResultKeys {
  static constexpr const char* prefix = "Player";
  static constexpr const char* totalScore = "TotalScore";
  static constexpr const char* totalStrikes = "TotalStrikes";
  static constexpr const char* totalSpares = "TotalSpares";
  static constexpr const char* totalGutters = "TotalGutters";
  static constexpr const char* consecutiveStrikes = "ConsecutiveStrikes";
  static constexpr const char* consecutiveSpares = "ConsecutiveSpares";
  static constexpr const char* averageScore = "AverageScore";
  static constexpr const char* framesBowled = "FramesBowled";

  static std::string For(int player, const char* suffix) {
    return prefix + std::to_string(player) + suffix;
  }
};

}  // namespace Pindrake
