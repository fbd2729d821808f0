#include "game/history/ScoreTrend.h"

#include <algorithm>

namespace Pindrake {

ScoreTrend TrendOf(const std::deque<KeptGame>& games, size_t latest, size_t window) {
  ScoreTrend trend;
  const size_t from = games.size() > latest ? games.size() - latest : 0;
  for (size_t i = from; i < games.size(); ++i) trend.scores.push_back(games[i].score());
  // The window reaches back before the first game drawn, when there are games there.
  long long sum = 0;
  const size_t start = from >= window ? from - (window - 1) : 0;
  for (size_t i = start; i < games.size(); ++i) {
    sum += games[i].score();
    if (i >= start + window) sum -= games[i - window].score();
    if (i < from) continue;
    const size_t count = std::min(window, i - start + 1);
    trend.average.push_back(double(sum) / double(count));
  }
  return trend;
}

}  // namespace Pindrake
