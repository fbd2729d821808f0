#pragma once
// Noise sources with different spectral tilts.
#include <cstdint>

#include "sound/Rng.h"

namespace assetgen::sound {

// About -3 dB per octave: white noise through lowpasses two octaves apart,
// each weighted down in proportion to its cutoff.
class PinkNoise {
 public:
  PinkNoise(uint64_t seed, int rate);
  float Next();

 private:
  static constexpr int kBands = 6;
  Rng rng_;
  float coefficient_[kBands], weight_[kBands], state_[kBands] = {};
};

// About -6 dB per octave: leaky integral of white noise.
class BrownNoise {
 public:
  explicit BrownNoise(uint64_t seed) : rng_(seed) {}
  float Next();

 private:
  Rng rng_;
  float state_ = 0;
};

}  // namespace assetgen::sound
