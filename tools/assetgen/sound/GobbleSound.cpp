// Three strikes in a row: a turkey's "gobble-gobble-gobble". A gobble is a
// fast warble of throaty pulses (about twenty a second) whose pitch drops on
// each pulse, over a pitch arc across the whole call.
#include <cmath>

#include "sound/Effects.h"
#include "sound/Envelope.h"
#include "sound/Formant.h"
#include "sound/Reverb.h"

namespace assetgen::sound {

namespace {

struct Call {
  double start, length;
  double pitch;  // Hz at the top of the call
  int pulses;
};

}  // namespace

Mono TurkeyGobbles(int rate) {
  static constexpr Call kCalls[] = {{0.0, 0.42, 720, 8}, {0.5, 0.40, 780, 8}, {1.0, 0.55, 860, 11}};
  const double seconds = 1.7;
  VoiceSource source(rate, 7);
  FormantFilter throat;
  Biquad nasal = Biquad::Peaking(2400, 2.0, 6.0, rate);
  Mono out(SamplesFor(seconds, rate));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = double(i) / rate;
    float level = 0;
    double hz = 500, open = 0;
    for (const Call& c : kCalls) {
      const double u = (t - c.start) / c.length;
      if (u < 0 || u >= 1) continue;
      const double pulse = u * c.pulses;
      const double within = pulse - std::floor(pulse);
      // Each pulse: the throat snaps open then closes ("gl-"), pitch falling.
      const double shape = std::sin(3.14159265358979 * std::pow(within, 0.6));
      level = float(shape * shape) * SmoothStep(u, 0.0, 0.08) * (1.0f - SmoothStep(u, 0.8, 1.0));
      const double arc = 0.75 + 0.25 * std::sin(3.14159265358979 * u);
      hz = c.pitch * arc * (1.18 - 0.35 * within);
      open = shape;
    }
    const Vowel vowel = Blend(vowels::kOo, vowels::kAh, open);
    const float x = source.Next(hz, 0.25f);
    out[i] = nasal.Process(throat.Process(x, vowel, rate)) * level;
  }
  out = WithRoom(out, rate, {0.7, 0.45, 0.01, 1.0}, 0.12f, 0.4);
  NormalizePeak(out, -1.0f);
  TrimTail(out, rate);
  return out;
}

}  // namespace assetgen::sound
