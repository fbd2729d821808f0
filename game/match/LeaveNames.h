#pragma once
#include <bitset>
#include <initializer_list>
#include <string>
#include <vector>

namespace Pindrake {

// Pins standing after a ball: bit n-1 is pin n (1 in front, 7 back left, 10 back right).
using PinRack = std::bitset<10>;

// Builds a set from pin numbers, e.g. Pins({7, 10}).
PinRack Pins(std::initializer_list<int> numbers);
PinRack Pins(const std::vector<int>& numbers);
// "3-6-10", ascending.
std::string PinList(const PinRack& pins);

// The ten-pin rule: the head pin is down, two or more pins stand, and a pin
// is down between them (7-10, 4-9) or just ahead of two of them (5-6, and
// 4-5-8 too, though the 8 joins them). A pin straight behind another (2-8)
// leaves no gap.
bool IsSplit(const PinRack& standing);

// Where the ball met the pins, as bowlers read it: the first pin touched, the
// ball's centre across the lane from the head pin's in boards, and the
// across-lane part of its heading. Positive is toward the bowler's right.
struct PinContact {
  int firstPin = 0;        // 0: none
  float offsetBoards = 0;  // 0: dead centre on the head pin
  float headingRight = 0;  // unit heading's lateral part; a right-hander's hook enters moving left (< 0)
};

// From the world's figures, which count toward the bowler's left: the ball's
// centre from the head pin's spot in lane units, its heading off the lane's
// line in degrees.
PinContact PinContactFromWorld(int firstPin, float offsetTowardLeft, float headingTowardLeftDegrees);

// A name for the player (a string-table key, with the pins to fill in where
// the text has "{0}") and a short token for the log.
struct LeaveName {
  std::string key;       // empty: nothing to show
  std::string argument;  // replaces "{0}" in the key's text
  std::string log;       // "washout:1-2-10", "split:4-9", "pins:3-6-10", "strike:pocket", ...
};

// The leave after a first ball (a full rack before it) that left pins.
LeaveName NameLeave(const PinRack& standing);

// A strike's name from where the ball met the pins: "Pocket" in the pocket on
// the side the ball comes from, "Brooklyn" in the other one, "High flush" nearly
// head-on. A contact that fits none gives no key.
LeaveName NameStrike(const PinContact& contact);

// How far off the head pin's centre a hit still counts as head-on, in boards.
inline constexpr float kHighFlushBoards = 1.2f;

// The last field of the per-ball log line: `strike`, `none` (no pins left
// standing after a spare), or the leave's log token.
std::string LeaveLogName(const PinRack& standingBefore, const PinRack& standingAfter);

}  // namespace Pindrake
