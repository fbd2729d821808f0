/*
 * Appends bowler records and looks them up by index, answering nullptr outside the list.
 */
#include "game/match/ScoreBoardData.h"

namespace Pindrake {

void ScoreBoardData::Initialisation(const std::string& playerName) {
  ScoreData score;
  score.playerName = playerName;
  playersData.push_back(std::move(score));
}

ScoreData* ScoreBoardData::Player(int index) {
  if (index < 0 || index >= static_cast<int>(playersData.size())) return nullptr;
  // This pointer can go stale when Initialisation grows the vector, so fetch it again after adding
  // bowlers.
  return &playersData[static_cast<size_t>(index)];
}

const ScoreData* ScoreBoardData::Player(int index) const {
  return const_cast<ScoreBoardData*>(this)->Player(index);
}

}  // namespace Pindrake
