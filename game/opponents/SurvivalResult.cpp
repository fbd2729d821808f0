/*
 * Books a finished survival game into the saved run exactly once. MarkGameFinished records the
 * opponent and sets a pending flag; Apply then counts the game as a win or a loss, stores the
 * resulting tally and clears the flag. Further calls of Apply find no flag and return the stored
 * tally, so showing the result again changes nothing. The preferences are the only state shared
 * between these steps.
 */
#include "game/opponents/SurvivalResult.h"

#include <numeric>
#include <vector>

#include "engine/Engine.h"
#include "game/common/SaveDataTags.h"

namespace Pindrake {

using engine::ArrayPrefs::GetBool;
using engine::ArrayPrefs::GetIntArray;
using engine::ArrayPrefs::SetBool;
using engine::ArrayPrefs::SetIntArray;

namespace {

SurvivalTally Win(engine::Prefs& prefs, int playerTotal) {
  SurvivalTally tally{true};
  tally.challengersDefeated = prefs.GetInt(SaveDataTags::survivalChallengersDefeated) + 1;
  prefs.SetInt(SaveDataTags::survivalChallengersDefeated, tally.challengersDefeated);
  tally.score = prefs.GetInt(SaveDataTags::survivalScore) + playerTotal;
  prefs.SetInt(SaveDataTags::survivalScore, tally.score);
  auto record = GetIntArray(prefs, SaveDataTags::survivalAverageRecord);
  // Keeps the newest entries and leaves room for one more, so the record never exceeds its length:
  // with a length of 3, 150, 160, 170 followed by 180 becomes 160, 170, 180.
  if (record.size() >= SurvivalResult::kAverageRecordLength)
    record.erase(record.begin(), record.end() - (SurvivalResult::kAverageRecordLength - 1));
  record.push_back(playerTotal);
  // The new total is already in the record, so the divisor is at least 1. Integer division drops
  // the fraction: 150 and 151 average 150.
  tally.average = std::accumulate(record.begin(), record.end(), 0) / static_cast<int>(record.size());
  prefs.SetInt(SaveDataTags::survivalAverage, tally.average);
  SetIntArray(prefs, SaveDataTags::survivalAverageRecord, record);
  // This may step past the last opponent; SurvivalPosition::Checked brings the level back within
  // the order when the run is next read.
  prefs.SetInt(SaveDataTags::survivialModeLevel, prefs.GetInt(SaveDataTags::survivialModeLevel) + 1);
  return tally;
}

SurvivalTally Loss(engine::Prefs& prefs) {
  // Taken before the reset below, so the result can still show what the lost run had reached.
  SurvivalTally tally{false, prefs.GetInt(SaveDataTags::survivalChallengersDefeated),
                      prefs.GetInt(SaveDataTags::survivalScore), prefs.GetInt(SaveDataTags::survivalAverage)};
  // The order stays: the next run meets the same opponents from the first.
  for (const char* key : {SaveDataTags::survivalChallengersDefeated, SaveDataTags::survivalScore,
                          SaveDataTags::survivialModeLevel, SaveDataTags::survivalDifficulty,
                          SaveDataTags::survivalAverage})
    prefs.SetInt(key, 0);
  prefs.DeleteKey(SaveDataTags::survivalAverageRecord);
  return tally;
}

}  // namespace

void SurvivalResult::MarkGameFinished(engine::Engine& engine) {
  auto& prefs = engine.prefs;
  const auto order = engine::ArrayPrefs::GetStringArray(prefs, SaveDataTags::survivalOrdering);
  const int level = prefs.GetInt(SaveDataTags::survivialModeLevel);
  // The name is stored now because a win moves the level on, after which the order would give the
  // next opponent. A level outside the order stores an empty name.
  prefs.SetString(kOpponentKey, level >= 0 && level < static_cast<int>(order.size()) ? order[static_cast<size_t>(level)] : "");
  SetBool(prefs, kPendingKey, true);
}

std::string SurvivalResult::Opponent(engine::Engine& engine) { return engine.prefs.GetString(kOpponentKey); }

bool SurvivalResult::IsPending(engine::Engine& engine) { return GetBool(engine.prefs, kPendingKey); }

SurvivalTally SurvivalResult::Apply(engine::Engine& engine, int playerTotal, int opponentTotal) {
  auto& prefs = engine.prefs;
  if (!IsPending(engine)) {
    const auto last = GetIntArray(prefs, kLastTallyKey);
    // The four numbers are in the order Apply writes them below. With no such record, the current
    // totals are returned and nothing is booked.
    if (last.size() == 4) return {last[0] == 1, last[1], last[2], last[3]};
    return {PlayerWins(playerTotal, opponentTotal), prefs.GetInt(SaveDataTags::survivalChallengersDefeated),
            prefs.GetInt(SaveDataTags::survivalScore), prefs.GetInt(SaveDataTags::survivalAverage)};
  }
  const SurvivalTally tally = PlayerWins(playerTotal, opponentTotal) ? Win(prefs, playerTotal) : Loss(prefs);
  // Both totals, so a seeded run's log shows what the opponent really bowled.
  engine.log.Info("Survival: " + Opponent(engine) + " bowled " + std::to_string(opponentTotal) + " against " +
                  std::to_string(playerTotal));
  SetIntArray(prefs, kLastTallyKey, {tally.playerWon ? 1 : 0, tally.challengersDefeated, tally.score, tally.average});
  // Cleared only after the tally is stored, and before Save, so the booked totals and the cleared
  // flag are saved together; a flag left set would count the game again.
  SetBool(prefs, kPendingKey, false);
  prefs.Save();
  return tally;
}

}  // namespace Pindrake
