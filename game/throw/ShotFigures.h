#pragma once
// What one ball did, as bowlers read it: its speed off the hand and at the
// pins, the board it crossed at the arrows and how it entered the rack.
#include <string>

namespace Pindrake {

// Where the ball first met the pins.
struct FirstContact {
  int pin = 0;  // 1-10; 0 when the ball never reached a standing pin
  // World units from the head pin's spot to the ball's centre across the
  // lane (+ towards the bowler's left), at the step before the contact.
  float offsetFromHeadPin = 0.0f;
  // Degrees the ball's heading turned off the lane's line (+ towards the bowler's left).
  float heading = 0.0f;
  bool happened() const { return pin > 0; }
  // A ball heading for the bowler's left came in from the right side of the lane.
  bool fromTheRight() const { return heading > 0.0f; }
};

struct ShotFigures {
  float releaseMph = 0.0f;
  float pinsMph = 0.0f;  // 0 when it never touched a pin
  int arrowsBoard = 0;   // 1-39 from the bowler's right; 0 when it never got there on the lane
  FirstContact contact;
  // Entry angle: the size of the heading at the first pin, in degrees.
  float entryDegrees() const;
};

namespace ShotUnits {
inline constexpr int kBoards = 39;
// World z of the arrows' V across the lane at world x.
float ArrowsZ(float x);
float Mph(float unitsPerSecond);
float Kmh(float mph);
// The board under world x, counted from the bowler's right (-x) edge, 1-39.
int BoardAt(float x);
// Degrees off the lane's line of a velocity on the lane (+ towards the bowler's left).
float HeadingDegrees(float vx, float vz);
}  // namespace ShotUnits

// The log's line for a ball; `leave` is the leave's log name, "strike" or "none".
std::string ShotLogLine(const ShotFigures& shot, const std::string& leave);

}  // namespace Pindrake
