#pragma once
// What the history page counts over a run of kept games. Counts add up, so the
// games the history no longer keeps live on as one folded sum.
#include <array>
#include <cstdint>
#include <deque>

#include "game/history/KeptGame.h"

namespace Pindrake {

struct HistoryCounts {
  int games = 0;
  std::int64_t points = 0;  // the games' scores added up
  int bestScore = 0;
  int firstBalls = 0;  // balls bowled at a full rack
  std::int64_t firstBallPins = 0;
  int strikes = 0;
  int spareChances = 0;  // balls bowled at what a first ball left
  int spares = 0;
  int splitChances = 0;
  int splitsConverted = 0;
  // Per pin (index pin-1): first balls that left it standing; spare chances
  // where it stood alone, and those made.
  std::array<int, 10> leftStanding{};
  std::array<int, 10> singlePinChances{};
  std::array<int, 10> singlePinsMade{};

  HistoryCounts& operator+=(const HistoryCounts& other);
  bool operator==(const HistoryCounts&) const = default;

  // Percentages, 0 when there was no chance.
  double StrikeRate() const { return Percent(strikes, firstBalls); }
  double SpareRate() const { return Percent(spares, spareChances); }
  double SplitRate() const { return Percent(splitsConverted, splitChances); }
  double Average() const { return games ? double(points) / games : 0.0; }
  double FirstBallAverage() const { return firstBalls ? double(firstBallPins) / firstBalls : 0.0; }
  // How often pin `pin` stood after a first ball, 0 to 1.
  double LeftShare(int pin) const;
  double SinglePinRate(int pin) const;
  static double Percent(int made, int chances) { return chances ? 100.0 * made / chances : 0.0; }
};

// The first bowler's game.
HistoryCounts CountGame(const KeptGame& game);
// The newest `count` games of `games` (oldest first), or all of them.
HistoryCounts CountLatest(const std::deque<KeptGame>& games, size_t count);

}  // namespace Pindrake
