/*
 * Reduces a batch of game outcomes to averages, extremes and rates in one pass; an empty batch
 * returns all zeros.
 */
#include "GameFigures.h"

#include <algorithm>
#include <cmath>

namespace lanelab {

GameFigures Summarise(const std::vector<GameOutcome>& games) {
  GameFigures f;
  if (games.empty()) return f;
  double sum = 0.0, squares = 0.0;
  long strikes = 0, strikeChances = 0, spares = 0, spareChances = 0;
  // Both start outside the 0 to 300 range, so the first game replaces them.
  f.lowest = 301;
  f.highest = -1;
  for (const auto& g : games) {
    f.unfinished += g.finished ? 0 : 1;
    sum += g.score;
    squares += double(g.score) * g.score;
    f.lowest = std::min(f.lowest, g.score);
    f.highest = std::max(f.highest, g.score);
    f.perfect += g.score == 300 ? 1 : 0;
    strikes += g.strikes, strikeChances += g.strikeChances;
    spares += g.spares, spareChances += g.spareChances;
  }
  f.games = int(games.size());
  f.mean = sum / f.games;
  // Rounding can push the variance of equal scores slightly below zero.
  f.sd = std::sqrt(std::max(0.0, squares / f.games - f.mean * f.mean));
  // At least one chance is assumed, so no chances gives 0, not a division by zero.
  f.strikeRate = 100.0 * double(strikes) / double(std::max(1L, strikeChances));
  f.spareRate = 100.0 * double(spares) / double(std::max(1L, spareChances));
  return f;
}

}  // namespace lanelab
