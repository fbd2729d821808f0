#pragma once
// The lines on the lane that the throw's rules are drawn against, in world
// units (the lane runs from the ball's start at z = 0 towards -z).

namespace Pindrake::LaneLines {

// |x| of the lane's edges: beyond them, short of the pin zone, a ball is in a gutter.
inline constexpr float kGutterEdgeX = 24.0f;
// Past this the ball is among the pins and tumbles freely.
inline constexpr float kPinZoneZ = -700.0f;
// Past this the ball has dropped into the pit.
inline constexpr float kPitZ = -780.0f;
// The target arrows, as the lane's picture paints them: every five boards in a
// V, the middle one (board 20) furthest down the lane, each further out this
// much nearer the foul line.
inline constexpr float kMiddleArrowZ = -192.0f;
inline constexpr float kArrowStepZ = 12.0f;

}  // namespace Pindrake::LaneLines
