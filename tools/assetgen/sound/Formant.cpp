#include "sound/Formant.h"

namespace assetgen::sound {

Vowel Blend(const Vowel& a, const Vowel& b, double t) {
  return {a.f1 + (b.f1 - a.f1) * t, a.f2 + (b.f2 - a.f2) * t, a.f3 + (b.f3 - a.f3) * t};
}

float FormantFilter::Process(float x, const Vowel& vowel, int rate) {
  static constexpr double kQ[3] = {6.0, 9.0, 11.0};
  static constexpr float kGain[3] = {1.0f, 0.55f, 0.25f};
  const double centre[3] = {vowel.f1, vowel.f2, vowel.f3};
  // Vowels glide slowly: retuning every few samples is inaudible and far cheaper.
  const bool retune = samples_++ % 16 == 0;
  float y = 0;
  for (int i = 0; i < 3; ++i) {
    if (retune) bands_[i].Set(centre[i], kQ[i], rate);
    y += kGain[i] * float(1.0 / kQ[i]) * bands_[i].Process(x).band;
  }
  return y;
}

}  // namespace assetgen::sound
