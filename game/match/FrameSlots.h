#pragma once

// Where a ball lives in a bowler's record. Frames 1 to 9 hold two balls in one
// slot; the tenth frame's balls get a slot each (10, 11 and 12), so a bonus
// ball is scored like any first ball. Slot 13 is never written.
namespace Pindrake::FrameSlots {

inline constexpr int kFirstBall = 1;
inline constexpr int kSecondBall = 2;
inline constexpr int kAllPins = 10;  // a strike on a first ball, a spare over two
inline constexpr int kTenthFrame = 10;
inline constexpr int kTenthSecondBall = 11;
inline constexpr int kTenthThirdBall = 12;
inline constexpr int kSlots = 13;

}  // namespace Pindrake::FrameSlots
