/*
 * Cycles through the forced readings: with three of them, the index runs 0, 1, 2, 0.
 */
#include "game/throw/ForcedFrameRate.h"

namespace Pindrake {

std::optional<float> ForcedFrameRate::Next() {
  if (readings.empty()) return std::nullopt;
  const float reading = readings[_next % readings.size()];
  _next = (_next + 1) % readings.size();
  return reading;
}

}  // namespace Pindrake
