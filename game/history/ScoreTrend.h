#pragma once
// The score line of the history page: the latest games' scores, oldest first,
// and the running average over the games up to each one.
#include <cstddef>
#include <deque>
#include <vector>

#include "game/history/KeptGame.h"

namespace Pindrake {

struct ScoreTrend {
  std::vector<int> scores;
  std::vector<double> average;  // over the `window` games ending at each (fewer at the start)
};

ScoreTrend TrendOf(const std::deque<KeptGame>& games, size_t latest, size_t window);

}  // namespace Pindrake
