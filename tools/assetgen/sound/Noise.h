#pragma once
// Noise sources with different spectral tilts.
#include <cstdint>

#include "sound/Buffer.h"
#include "sound/Rng.h"

namespace assetgen::sound {

Mono WhiteNoise(size_t samples, Rng& rng);

// About -3 dB per octave: sum of white noise through octave-spaced lowpasses.
class PinkNoise {
 public:
  explicit PinkNoise(uint64_t seed) : rng_(seed) {}
  float Next();

 private:
  Rng rng_;
  float bands_[5] = {};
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
