/*
 * Turns raw world units and velocities into the figures bowlers read, and formats them as one log
 * line. The conversions keep no state, and those across the lane share the gutter edge as their
 * measure, with x = 0 in the middle.
 */
#include "game/throw/ShotFigures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/WorldScale.h"
#include "game/throw/LaneLines.h"

namespace Pindrake {

float ShotFigures::entryDegrees() const { return std::fabs(contact.heading); }

namespace ShotUnits {

float Mph(float unitsPerSecond) {
  constexpr float kMphPerMetrePerSecond = 3600.0f / 1609.344f;
  return unitsPerSecond / kUnitsPerMetre * kMphPerMetrePerSecond;
}

float Kmh(float mph) { return mph * 1.609344f; }

int BoardAt(float x) {
  constexpr float kLaneWidth = 2.0f * LaneLines::kGutterEdgeX;
  const float fromRight = x + LaneLines::kGutterEdgeX;
  // At x = 0 the quotient is 19.5, so the floor plus one gives board 20, the middle one. The left
  // edge itself would give 40, which the clamp brings back to 39.
  return std::clamp(int(std::floor(fromRight / (kLaneWidth / float(kBoards)))) + 1, 1, kBoards);
}

float ArrowsZ(float x) {
  constexpr float kBoardWidth = 2.0f * LaneLines::kGutterEdgeX / float(kBoards);
  constexpr float kBoardsBetweenArrows = 5.0f;
  return LaneLines::kMiddleArrowZ + LaneLines::kArrowStepZ * std::fabs(x) / (kBoardsBetweenArrows * kBoardWidth);
}

float HeadingDegrees(float vx, float vz) {
  constexpr float kDegreesPerRadian = 57.29577951f;
  // The lane runs towards -z, hence the sign: vx = 1 with vz = -10 is about 5.7 degrees.
  return std::atan2(vx, -vz) * kDegreesPerRadian;
}

}  // namespace ShotUnits

std::string ShotLogLine(const ShotFigures& shot, const std::string& leave) {
  char line[160];
  std::snprintf(line, sizeof line, "Shot: release %.1f mph, pins %.1f mph, board %d, entry %.1f deg, leave %s",
                double(shot.releaseMph), double(shot.pinsMph), shot.arrowsBoard, double(shot.entryDegrees()),
                leave.c_str());
  return line;
}

}  // namespace Pindrake
