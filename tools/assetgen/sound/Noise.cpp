/*
 * Advances the pink and brown generators one sample per call, filtering random draws through state
 * kept between calls.
 */
#include "sound/Noise.h"

#include <cmath>

namespace assetgen::sound {

PinkNoise::PinkNoise(uint64_t seed, int rate) : rng_(seed) {
  double cutoff = 10.0;
  // Cutoffs run from 10 to 10240 Hz; the 40 Hz band weighs sqrt(10/40) * 2.5 = 1.25.
  for (int i = 0; i < kBands; ++i, cutoff *= 4.0) {
    coefficient_[i] = float(1.0 - std::exp(-6.283185307179586 * cutoff / rate));
    weight_[i] = float(std::sqrt(10.0 / cutoff) * 2.5);
  }
}

float PinkNoise::Next() {
  const float white = rng_.Bipolar();
  float sum = 0;
  for (int i = 0; i < kBands; ++i) {
    state_[i] += coefficient_[i] * (white - state_[i]);
    sum += weight_[i] * state_[i];
  }
  return sum;
}

float BrownNoise::Next() {
  state_ = 0.995f * state_ + 0.06f * rng_.Bipolar();
  return state_;
}

}  // namespace assetgen::sound
