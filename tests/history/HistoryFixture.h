#pragma once
// Kept games written the way a scoreboard reads: each frame as the pins left
// after each of its balls, the frame and ball numbers and the pins knocked
// worked out from the rack.
#include <bit>
#include <initializer_list>
#include <vector>

#include "game/history/KeptGame.h"

namespace history_test {

using Pindrake::KeptBall;
using Pindrake::KeptGame;
using Pindrake::PinBit;
using Pindrake::PinMask;

inline PinMask Pins(std::initializer_list<int> pins) {
  PinMask set = 0;
  for (int p : pins) set |= PinBit(p);
  return set;
}

// `frames`: per frame, the pins standing after each ball.
inline KeptGame GameOf(const std::vector<std::vector<PinMask>>& frames, int score,
                       Pindrake::KeptMode mode = Pindrake::KeptMode::Single) {
  KeptGame game;
  game.date = "2027-01-03T12:00:00Z";
  game.mode = mode;
  game.bowlers.push_back({"1", score, {}});
  auto& balls = game.bowlers.front().balls;
  for (size_t f = 0; f < frames.size(); ++f)
    for (size_t b = 0; b < frames[f].size(); ++b) {
      KeptBall ball{int(f) + 1, int(b) + 1, 0, frames[f][b]};
      balls.push_back(ball);
      const PinMask before = Pindrake::StandingBefore(balls, balls.size() - 1);
      balls.back().down = std::popcount(unsigned(before)) - std::popcount(unsigned(ball.left));
    }
  return game;
}

inline const PinMask kStrike = 0;

// Twelve strikes.
inline KeptGame PerfectGame() {
  std::vector<std::vector<PinMask>> frames(9, {kStrike});
  frames.push_back({kStrike, kStrike, kStrike});
  return GameOf(frames, 300);
}

// Every frame leaves the 7 and picks it up; a strike on the tenth frame's fill ball.
inline KeptGame SevenPinSpares() {
  std::vector<std::vector<PinMask>> frames(9, {Pins({7}), 0});
  frames.push_back({Pins({7}), 0, kStrike});
  return GameOf(frames, 191);
}

// Every frame leaves the 7-10 and takes the 7 only: 8 and 1 a frame.
inline KeptGame SevenTenMisses() {
  std::vector<std::vector<PinMask>> frames(10, {Pins({7, 10}), Pins({10})});
  return GameOf(frames, 90);
}

}  // namespace history_test
