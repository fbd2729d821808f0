/*
 * Turns kept games into counts and adds such counts together. CountGame walks one game's balls and
 * sorts them into first balls and spare attempts by the rack they met; CountLatest and the
 * history's folded sum join the results with +=. Rates are worked out from the counts on demand,
 * because percentages could not be added up.
 */
#include "game/history/HistoryCounts.h"

#include <algorithm>
#include <bit>

#include "game/match/LeaveNames.h"

namespace Pindrake {

HistoryCounts& HistoryCounts::operator+=(const HistoryCounts& o) {
  games += o.games;
  points += o.points;
  // The one field that is not a sum: 180 joined with 210 stays 210.
  bestScore = std::max(bestScore, o.bestScore);
  firstBalls += o.firstBalls;
  firstBallPins += o.firstBallPins;
  strikes += o.strikes;
  spareChances += o.spareChances;
  spares += o.spares;
  splitChances += o.splitChances;
  splitsConverted += o.splitsConverted;
  for (size_t i = 0; i < leftStanding.size(); ++i) {
    leftStanding[i] += o.leftStanding[i];
    singlePinChances[i] += o.singlePinChances[i];
    singlePinsMade[i] += o.singlePinsMade[i];
  }
  return *this;
}

double HistoryCounts::LeftShare(int pin) const {
  // `pin` runs from 1 to 10; the array is read without a check.
  return firstBalls ? double(leftStanding[size_t(pin - 1)]) / firstBalls : 0.0;
}

double HistoryCounts::SinglePinRate(int pin) const {
  return Percent(singlePinsMade[size_t(pin - 1)], singlePinChances[size_t(pin - 1)]);
}

HistoryCounts CountGame(const KeptGame& game) {
  HistoryCounts c;
  c.games = 1;
  c.points = game.score();
  c.bestScore = game.score();
  // A game without bowlers still counts as a game with its score.
  if (game.bowlers.empty()) return c;
  const auto& balls = game.bowlers.front().balls;
  for (size_t i = 0; i < balls.size(); ++i) {
    const KeptBall& ball = balls[i];
    const PinMask before = StandingBefore(balls, i);
    // A fresh rack makes a first ball wherever it comes, so extra balls of the tenth frame can
    // count here too.
    if (before == kFullRack) {
      ++c.firstBalls;
      c.firstBallPins += ball.down;
      if (ball.left == 0) ++c.strikes;
      for (int pin = 1; pin <= 10; ++pin)
        if (ball.left & PinBit(pin)) ++c.leftStanding[size_t(pin - 1)];
      continue;
    }
    // A leave: what the ball before, bowled at a full rack, left.
    const bool made = ball.left == 0;
    ++c.spareChances;
    c.spares += made;
    if (IsSplit(PinRack(before))) {
      ++c.splitChances;
      c.splitsConverted += made;
    }
    if (std::popcount(unsigned(before)) == 1) {
      // The mask has exactly one bit set here, so the count of zeros below it is the pin's index:
      // 0b1000 gives 3, pin 4. An empty mask would give an index beyond the arrays.
      const size_t pin = size_t(std::countr_zero(unsigned(before)));
      ++c.singlePinChances[pin];
      c.singlePinsMade[pin] += made;
    }
  }
  return c;
}

HistoryCounts CountLatest(const std::deque<KeptGame>& games, size_t count) {
  HistoryCounts c;
  // With 12 games and a count of 5 this starts at 7; the test keeps the unsigned subtraction from
  // wrapping.
  const size_t from = games.size() > count ? games.size() - count : 0;
  for (size_t i = from; i < games.size(); ++i) c += CountGame(games[i]);
  return c;
}

}  // namespace Pindrake
