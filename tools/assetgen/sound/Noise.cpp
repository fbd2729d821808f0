#include "sound/Noise.h"

namespace assetgen::sound {

Mono WhiteNoise(size_t samples, Rng& rng) {
  Mono out(samples);
  for (float& s : out) s = rng.Bipolar();
  return out;
}

float PinkNoise::Next() {
  // Pole radii spaced so each band covers roughly two octaves at 44.1 kHz;
  // weights chosen so the sum falls by about 3 dB per octave.
  static constexpr float kPole[5] = {0.9990f, 0.9950f, 0.9700f, 0.8500f, 0.3000f};
  static constexpr float kWeight[5] = {0.030f, 0.055f, 0.110f, 0.190f, 0.300f};
  const float white = rng_.Bipolar();
  float sum = 0.15f * white;
  for (int i = 0; i < 5; ++i) {
    bands_[i] = kPole[i] * bands_[i] + (1.0f - kPole[i]) * white * 8.0f;
    sum += kWeight[i] * bands_[i];
  }
  return sum;
}

float BrownNoise::Next() {
  state_ = 0.995f * state_ + 0.06f * rng_.Bipolar();
  return state_;
}

}  // namespace assetgen::sound
