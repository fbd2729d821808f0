#pragma once
// Modal synthesis: a struck object rings at a few frequencies, each fading at
// its own rate. Wood, pins, lane boards, bells and drums all come from this.
#include <vector>

#include "sound/Buffer.h"

namespace assetgen::sound {

struct Mode {
  double hz;
  double tau;  // seconds for the mode to fall to 1/e
  float gain;
};

// Rings `modes` with `excitation`, rendering `seconds` of sound.
Mono Strike(const std::vector<Mode>& modes, const Mono& excitation, double seconds, int rate);

// Contact pulse of a hit: a half-sine of `width` seconds with some grit; a
// shorter pulse sounds harder and brighter.
Mono ContactPulse(double width, float grit, int rate, unsigned long long seed);

}  // namespace assetgen::sound
