#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "game/match/ScoreData.h"

namespace Pindrake {

// The score model of a match: one record per bowler, in turn order.
class ScoreBoardData : public engine::Component {
 public:
  std::vector<ScoreData> playersData;

  // Appends a fresh record for the next bowler.
  void Initialisation(const std::string& playerName);

  // The record of the 0-based bowler, or nullptr when there is none.
  ScoreData* Player(int index);
  const ScoreData* Player(int index) const;
};

}  // namespace Pindrake
