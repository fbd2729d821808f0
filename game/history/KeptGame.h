#pragma once
// One finished game as the history keeps it: enough to redraw its scoreboard
// ball by ball, count its statistics and, with its seed and inputs, play it again.
#include <cstdint>
#include <string>
#include <vector>

namespace Pindrake {

enum class KeptMode { Single, PassAndPlay, Survival };

// Pins as bits: bit p-1 stands for pin p (1 in front, 7 back left, 10 back right).
using PinMask = std::uint16_t;
inline constexpr PinMask kFullRack = 0x3FF;
inline constexpr PinMask PinBit(int pin) { return PinMask(1u << (pin - 1)); }

struct KeptBall {
  int frame = 1;     // 1 to 10
  int ball = 1;      // 1 or 2; 1 to 3 in the tenth frame
  int down = 0;      // pins this ball knocked down
  PinMask left = 0;  // pins standing once it had rolled
  bool operator==(const KeptBall&) const = default;
};

struct KeptBowler {
  std::string name;  // the bowler's number, or the opponent's name
  int score = 0;
  std::vector<KeptBall> balls;  // in the order they were bowled
  bool operator==(const KeptBowler&) const = default;
};

struct KeptGame {
  std::string date;  // when it finished, UTC, "2027-01-03T20:31:05Z"
  KeptMode mode = KeptMode::Single;
  std::string opponent;  // the survival opponent; empty otherwise
  int alley = 0;         // theme in use
  int ball = 0;          // skin in use
  std::uint32_t seed = 0;
  std::string inputs;  // the game's input record, to watch it again
  // In turn order. The first is the one the history's figures follow: the
  // player in single and survival games, the first seat in pass and play.
  std::vector<KeptBowler> bowlers;

  int score() const { return bowlers.empty() ? 0 : bowlers.front().score; }
  bool operator==(const KeptGame&) const = default;
};

// "single", "passAndPlay", "survival": how the file and the CSV name a mode.
const char* ModeName(KeptMode mode);
bool ModeFromName(const std::string& name, KeptMode& mode);

// The pins on the deck as a bowler's ball `index` was bowled: a full rack for
// a frame's first ball and after the tenth frame cleared, else what the ball
// before it left.
PinMask StandingBefore(const std::vector<KeptBall>& balls, size_t index);

}  // namespace Pindrake
