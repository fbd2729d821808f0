#pragma once
// A crude voice: a buzzing source shaped by vowel resonances. Enough for
// crowds shouting and a comic bird; nobody will hear words in it.
#include "sound/Filter.h"
#include "sound/Oscillator.h"
#include "sound/Rng.h"

namespace assetgen::sound {

struct Vowel {
  double f1, f2, f3;  // resonance centres in Hz
};

namespace vowels {
constexpr Vowel kAh{780, 1220, 2700};
constexpr Vowel kEh{540, 1800, 2550};
constexpr Vowel kOh{500, 860, 2550};
constexpr Vowel kOo{340, 720, 2400};
}  // namespace vowels

Vowel Blend(const Vowel& a, const Vowel& b, double t);

class FormantFilter {
 public:
  float Process(float x, const Vowel& vowel, int rate);

 private:
  Svf bands_[3];
  unsigned samples_ = 0;
};

// Glottal buzz (softened sawtooth) mixed with breath noise.
class VoiceSource {
 public:
  VoiceSource(int rate, uint64_t seed) : saw_(rate, Rng(seed).Uniform()), soften_(1800, rate), rng_(seed + 1) {}
  float Next(double hz, float breath) { return soften_.Lowpass(saw_.Next(hz)) + breath * rng_.Bipolar(); }

 private:
  SawOsc saw_;
  OnePole soften_;
  Rng rng_;
};

}  // namespace assetgen::sound
