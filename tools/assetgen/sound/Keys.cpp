/*
 * Renders one note per call into a buffer sized up front. The piano and bell shift the phase of
 * one sine by another, and the vibraphone adds three sines and a little mallet noise. A struck
 * envelope sets the loudness while faster decay curves dull the tone. Oscillators and curves step
 * once per call, so an extra or skipped call in a loop changes pitch or decay.
 */
#include "sound/Keys.h"

#include <algorithm>
#include <cmath>

#include "sound/Envelope.h"
#include "sound/Filter.h"
#include "sound/Oscillator.h"
#include "sound/Rng.h"

namespace assetgen::sound {

Mono ElectricPiano(const Tone& tone, int rate) {
  const double f = tone.hz, v = tone.velocity;
  // Higher notes die faster: 220 Hz gives 1.9 s, 880 Hz half that.
  const double tau = std::clamp(1.9 * std::sqrt(220.0 / f), 0.5, 3.0);
  const double release = 0.16;
  // Held notes stop being extended after 3.5 time constants, when about 3% is left. The extra five
  // release times let a released note fade to under 1% before the buffer ends.
  const double seconds = std::min(tone.gate, 3.5 * tau) + 5 * release;
  Phasor carrier(rate), modulator(rate), tine(rate), barkCarrier(rate);
  AdsrCurve env = AdsrCurve::Struck(0.003, tau, tone.gate, release, rate);
  DecayCurve brightness(0.36, rate), bark(0.025, rate), barkLevel(0.2, rate);
  const float level = float(0.35 + 0.65 * v);
  Mono out(SamplesFor(seconds, rate));
  const size_t barkEnd = SamplesFor(0.6, rate);  // the bark has died away by then
  for (size_t i = 0; i < out.size(); ++i) {
    // At full velocity the index falls from 1.95 towards 0.1, so the note starts bright and ends
    // close to a plain sine.
    const double index = (0.35 + 1.5 * v) * brightness.Next() + 0.1;
    float y = 0.85f * SinCycles(carrier.Advance(f) + index * SinCycles(modulator.Advance(f)) / kTwoPi);
    if (i < barkEnd) {
      const double barkIndex = 1.4 * v * bark.Next();
      y += 0.3f * barkLevel.Next() * SinCycles(barkCarrier.Advance(f) + barkIndex * SinCycles(tine.Advance(f * 14.0)) / kTwoPi);
    }
    out[i] = y * env.Next() * level;
  }
  return out;
}

Mono Vibraphone(const Tone& tone, int rate) {
  const double f = tone.hz, v = tone.velocity;
  const double tau = std::clamp(2.6 * std::sqrt(440.0 / f), 0.8, 3.5);
  const double release = 0.25;
  const double letRing = tone.gate + 0.4;
  const double seconds = std::min(letRing, 3.0 * tau) + 5 * release;
  SineOsc fundamental(rate), second(rate), third(rate), tremolo(rate);
  AdsrCurve env = AdsrCurve::Struck(0.002, tau, letRing, release, rate);
  DecayCurve secondDecay(tau * 0.22, rate), thirdDecay(tau * 0.07, rate), strikeDecay(0.004, rate);
  Rng rng(61);
  OnePole mallet(3000, rate);
  const float level = float(0.3 + 0.7 * v);
  Mono out(SamplesFor(seconds, rate));
  // The upper partials and the mallet noise fade long before the note; stop computing them.
  const size_t secondEnd = SamplesFor(tau * 0.22 * 9.0, rate), thirdEnd = SamplesFor(tau * 0.07 * 9.0, rate);
  const size_t strikeEnd = SamplesFor(0.04, rate);
  for (size_t i = 0; i < out.size(); ++i) {
    // The tremolo swings the level between 0.78 and 1. It applies to the partials but not to the
    // mallet noise.
    const float wobble = 1.0f - 0.22f * (0.5f + 0.5f * tremolo.Next(5.4));
    float partials = fundamental.Next(f);
    if (i < secondEnd) partials += 0.32f * second.Next(f * 3.99) * secondDecay.Next();
    if (i < thirdEnd) partials += 0.12f * third.Next(f * 9.95) * thirdDecay.Next();
    const float strike = i < strikeEnd ? mallet.Lowpass(rng.Bipolar()) * strikeDecay.Next() * float(v) : 0.0f;
    out[i] = (partials * wobble * env.Next() + 0.5f * strike) * level;
  }
  return out;
}

Mono Bell(const Tone& tone, int rate) {
  const double f = tone.hz, v = tone.velocity;
  const double tau = std::clamp(1.2 * std::sqrt(880.0 / f), 0.3, 2.0);
  Phasor carrier(rate), modulator(rate);
  AdsrCurve env = AdsrCurve::Struck(0.001, tau, 1e9, 1.0, rate);
  DecayCurve brightness(tau * 0.35, rate);
  const float level = float(0.3 + 0.7 * v);
  // High bells get a gentler index so their sidebands stay below Nyquist.
  const double depth = 2.2 * std::clamp(1200.0 / f, 0.3, 1.0);
  // The length ignores the note's gate, so a bell always rings out: 6 s at 880 Hz.
  Mono out(SamplesFor(tau * 5.0, rate));
  for (float& y : out) {
    // The modulator's ratio of 3.5 puts sidebands at non-integer multiples such as 2.5 and 4.5,
    // which makes the tone bell-like.
    const double index = depth * v * brightness.Next() + 0.2;
    y = SinCycles(carrier.Advance(f) + index * SinCycles(modulator.Advance(f * 3.5)) / kTwoPi) * env.Next() * level;
  }
  return out;
}

}  // namespace assetgen::sound
