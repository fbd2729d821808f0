/*
 * Writes a finished game from the score model into the preferences store. UpdateStatistics handles
 * one bowler's career records in separately guarded steps, while UpdateMultiplayerStatistics loops
 * over the whole board and adds to shared totals. Both point _score at the record in hand, which
 * the Record methods read without checking, and clear it when done. Values are set in the store
 * first and saved once at the end.
 */
#include "game/match/SaveStatistics.h"

#include <exception>
#include <numeric>
#include <vector>

#include "engine/Engine.h"
#include "game/common/PreferenceKeys.h"
#include "game/common/Tags.h"
#include "game/match/GameMeasures.h"
#include "game/match/ScoreBoardData.h"
#include "game/match/StatCounter.h"

namespace Pindrake {

namespace {
using Keys = PreferenceKeys;
using Results = PlayerResultKeys;

void Add(engine::Prefs& prefs, const char* key, int amount) { CountUp(prefs, key, amount); }

// Writes only when the value beats the stored one, so a tie leaves the store untouched.
void RaiseTo(engine::Prefs& prefs, const char* key, int value) {
  if (prefs.GetInt(key) < value) prefs.SetInt(key, value);
}

// A failing step is logged and skipped; the others still run.
template <class Step> void Contained(engine::Log& log, const char* what, Step&& step) {
  try {
    step();
  } catch (const std::exception& e) {
    log.Exception(std::string("SaveStatistics: ") + what + " failed: " + e.what());
  }
}
}  // namespace

void SaveStatistics::Start() { ScoreBoard(); }

// Looks the board up again on each call until it is found, so a handler missing at Start can still
// be picked up later.
ScoreBoardData* SaveStatistics::ScoreBoard() {
  if (!_scoreBoardData)
    if (auto* handler = engine().FindWithTag(Tags::scoreBoardHandler))
      _scoreBoardData = handler->GetComponent<ScoreBoardData>();
  return _scoreBoardData;
}

void SaveStatistics::UpdateStatistics() {
  auto& prefs = engine().prefs;
  auto* board = ScoreBoard();
  _score = board ? board->Player(prefs.GetInt(Keys::currentPlayer)) : nullptr;
  if (!_score) {
    engine().log.Error("SaveStatistics: no score record to record");
    return;
  }
  auto& log = engine().log;
  Contained(log, "best score", [&] { RecordBestScore(); });
  Contained(log, "average", [&] { RecordAverage(); });
  Contained(log, "counts", [&] { RecordCounts(); });
  // Adds a flat ten frames per game, even if one of the steps above failed.
  Add(prefs, Keys::framesBowled, _framesPerGame);
  prefs.Save();
  _score = nullptr;
}

void SaveStatistics::RecordBestScore() { RaiseTo(engine().prefs, Keys::bestScore, _score->totalScore); }

// The average covers the queued scores including this game, not the whole career. With 21 scores
// stored, the oldest is dropped to leave 20 before the new one goes in; with 25 stored, five are
// dropped.
void SaveStatistics::RecordAverage() {
  auto& prefs = engine().prefs;
  Add(prefs, Keys::numberOfGamesPlayed, 1);
  std::vector<int> queue = engine::ArrayPrefs::GetIntArray(prefs, Keys::scoreQueue);
  // Keep the latest scores only, even if the stored queue has grown too long.
  if (queue.size() >= _scoresKept) queue.erase(queue.begin(), queue.end() - (_scoresKept - 1));
  queue.push_back(_score->totalScore);
  const long long sum = std::accumulate(queue.begin(), queue.end(), 0LL);
  // The queue holds at least the score just added, so the divisor is never zero. Integer division
  // drops the fraction: 100 and 101 average 100.
  prefs.SetInt(Keys::averageScore, static_cast<int>(sum / static_cast<long long>(queue.size())));
  engine::ArrayPrefs::SetIntArray(prefs, Keys::scoreQueue, queue);
}

void SaveStatistics::RecordCounts() {
  auto& prefs = engine().prefs;
  const GameMeasures m = MeasureGame(*_score);
  RaiseTo(prefs, Keys::mostStrikes, m.strikes);
  RaiseTo(prefs, Keys::mostSpares, m.spares);
  RaiseTo(prefs, Keys::mostStrikesInRow, m.longestStrikeRun);
  RaiseTo(prefs, Keys::mostSparesInRow, m.longestSpareRun);
  // "Number of Gutters" keeps counting across games until it sets a new record.
  const int gutters = prefs.GetInt(Keys::numberOfGutters);
  // With a record of 5, a count of 6 becomes the new record and restarts from 0, while a count of
  // 5 is left to grow.
  if (prefs.GetInt(Keys::mostGutters) < gutters) {
    prefs.SetInt(Keys::mostGutters, gutters);
    prefs.SetInt(Keys::numberOfGutters, 0);
  }
}

void SaveStatistics::UpdateMultiplayerStatistics() {
  auto* board = ScoreBoard();
  if (!board) {
    engine().log.Error("SaveStatistics: no score model");
    return;
  }
  for (int i = 0; i < static_cast<int>(board->playersData.size()); ++i) {
    try {
      _score = board->Player(i);
      RecordPlayerResults(i);
    } catch (const std::exception& e) {
      engine().log.Exception("SaveStatistics: results of player " + std::to_string(i) + " failed: " + e.what());
      // The first failure ends the loop, so later bowlers get no results from this game. Whatever
      // was set before it is still saved below.
      break;
    }
  }
  _score = nullptr;
  // Saved here too: a multi-bowler game records nothing else.
  engine().prefs.Save();
}

// Frames bowled and average score are copied from the shared career keys as they stand, so they
// are the same for each bowler in the loop; the strikes, spares and runs come from the bowler's
// own record.
void SaveStatistics::RecordPlayerResults(int player) {
  auto& prefs = engine().prefs;
  const GameMeasures m = MeasureGame(*_score);
  const auto key = [player](const char* suffix) { return Results::For(player, suffix); };
  prefs.SetInt(key(Results::framesBowled), prefs.GetInt(Keys::framesBowled));
  prefs.SetInt(key(Results::totalScore), _score->totalScore);
  Add(prefs, Keys::totalPointsScored, _score->totalScore);
  prefs.SetInt(key(Results::averageScore), prefs.GetInt(Keys::averageScore));
  prefs.SetInt(key(Results::totalStrikes), m.strikes);
  Add(prefs, Keys::totalStrikesMade, m.strikes);
  prefs.SetInt(key(Results::totalSpares), m.spares);
  // The game's gutter count is not kept per bowler: the first bowler takes it all.
  prefs.SetInt(key(Results::totalGutters), prefs.GetInt(Keys::gameGutters));
  // Must come after the read above; the next bowler in the loop then reads 0.
  prefs.SetInt(Keys::gameGutters, 0);
  prefs.SetInt(key(Results::consecutiveStrikes), m.longestStrikeRun);
  Add(prefs, Keys::totalTurkiesMade, m.turkeys);
  if (m.perfectGame) Add(prefs, Keys::totalPerfectsMade, 1);
  prefs.SetInt(key(Results::consecutiveSpares), m.longestSpareRun);
}

}  // namespace Pindrake
