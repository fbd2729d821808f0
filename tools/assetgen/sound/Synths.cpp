/*
 * Renders single notes by running a few oscillators through a low-pass filter and an envelope,
 * sample by sample. Each voice sizes its buffer from the envelope's length for the given gate, so
 * the release is included. Velocity sets the level and, except in Pad, how far the filter opens.
 * All oscillators, filters and curves are local to the call, so notes share no state.
 */
#include "sound/Synths.h"

#include <algorithm>
#include <cmath>

#include "sound/Dynamics.h"
#include "sound/Envelope.h"
#include "sound/Filter.h"
#include "sound/Oscillator.h"

namespace assetgen::sound {

namespace {

// Frequency ratio for an offset in cents: 7 gives about 1.00405, and negative values give less
// than 1.
double Cents(double c) { return std::pow(2.0, c / 1200.0); }

// Filter sweeps are slow next to the sample rate: retuning every few samples is inaudible.
constexpr size_t kRetune = 16;

}  // namespace

Mono FingerBass(const Tone& tone, int rate) {
  const double f = tone.hz, v = tone.velocity;
  const Adsr adsr{0.004, 0.35, 0.55, 0.05};
  AdsrCurve env(adsr, tone.gate, rate);
  DecayCurve snap(0.05, rate), fade(1.4, rate);
  SawOsc saw(rate);
  SineOsc sine(rate);
  Svf filter;
  const float level = float(0.4 + 0.6 * v);
  Mono out(SamplesFor(adsr.Length(tone.gate), rate));
  for (size_t i = 0; i < out.size(); ++i) {
    const float s = snap.Next();
    // The first sample always tunes the filter before it is used. For a 55 Hz note at full
    // velocity the cutoff falls from about 583 Hz towards 88 Hz as the snap dies. The snap is
    // advanced outside this test, since stepping it only on retunes would slow it sixteenfold.
    if (i % kRetune == 0) filter.Set(f * (1.6 + 9.0 * v * s), 0.8, rate);
    // The sine bypasses the filter, so the fundamental stays solid once the filter has closed.
    const float x = filter.Process(0.55f * saw.Next(f)).low + 0.75f * sine.Next(f);
    // Level is applied after the clipper, so velocity changes loudness without changing the drive.
    // The extra fade lets a held note die away instead of sitting at the sustain level.
    out[i] = SoftClip(1.4f * x * env.Next() * fade.Next()) * level;
  }
  return out;
}

Mono SynthBass(const Tone& tone, int rate) {
  const double f = tone.hz, v = tone.velocity;
  const Adsr adsr{0.003, 0.18, 0.6, 0.04};
  AdsrCurve env(adsr, tone.gate, rate);
  DecayCurve snap(0.07, rate);
  PulseOsc pulse(rate);
  SawOsc saw(rate, 0.5);
  SineOsc sub(rate);
  Svf filter;
  const double detune = Cents(7);
  const float level = float(0.4 + 0.6 * v);
  Mono out(SamplesFor(adsr.Length(tone.gate), rate));
  for (size_t i = 0; i < out.size(); ++i) {
    const float s = snap.Next();
    if (i % kRetune == 0) filter.Set(f * (2.5 + 14.0 * v * s), 1.3, rate);
    // The saw runs 7 cents sharp of the pulse, which at 110 Hz makes a slow beat of roughly 0.45
    // Hz.
    const float x = filter.Process(0.4f * pulse.Next(f, 0.35) + 0.4f * saw.Next(f * detune)).low + 0.6f * sub.Next(f);
    out[i] = SoftClip(1.6f * x * env.Next()) * level;
  }
  return out;
}

Mono Pluck(const Tone& tone, int rate, double brightness) {
  const double f = tone.hz, v = tone.velocity;
  const Adsr adsr{0.003, 0.25, 0.35, 0.12};
  AdsrCurve env(adsr, tone.gate, rate);
  DecayCurve snap(0.12, rate);
  SawOsc a(rate), b(rate, 0.37);
  PulseOsc octave(rate, 0.2);
  Svf filter;
  const double down = Cents(-8), up = Cents(8);
  const float level = float(0.35 + 0.65 * v);
  Mono out(SamplesFor(adsr.Length(tone.gate), rate));
  for (size_t i = 0; i < out.size(); ++i) {
    const float s = snap.Next();
    // The fixed 700 Hz keeps low notes from going dull. At 440 Hz with full velocity and
    // brightness the cutoff falls from 8860 Hz towards 1360 Hz.
    if (i % kRetune == 0) filter.Set(700.0 + f * 1.5 + (1500.0 + 6000.0 * brightness) * v * s, 1.1, rate);
    const float x = 0.45f * a.Next(f * down) + 0.45f * b.Next(f * up) + 0.2f * octave.Next(f * 0.5);
    out[i] = filter.Process(x).low * env.Next() * level;
  }
  return out;
}

Mono Pad(const Tone& tone, int rate) {
  const double f = tone.hz;
  const Adsr adsr{0.35, 0.8, 0.8, 0.6};
  AdsrCurve env(adsr, tone.gate, rate);
  SawOsc a(rate, 0.1), b(rate, 0.5), c(rate, 0.8);
  TriangleOsc low(rate);
  Svf filter;
  // Tuned once, as nothing here sweeps; the cap takes over for notes above 440 Hz.
  filter.Set(std::min(2200.0, f * 5.0), 0.7, rate);
  const double down = Cents(-11), up = Cents(10);
  const float level = 0.5f + 0.5f * tone.velocity;
  Mono out(SamplesFor(adsr.Length(tone.gate), rate));
  for (float& y : out) {
    const float x = 0.3f * (a.Next(f * down) + b.Next(f) + c.Next(f * up)) + 0.3f * low.Next(f * 0.5);
    y = filter.Process(x).low * env.Next() * level;
  }
  return out;
}

Mono Brass(const Tone& tone, int rate) {
  const double f = tone.hz, v = tone.velocity;
  const Adsr adsr{0.045, 0.3, 0.75, 0.14};
  AdsrCurve env(adsr, tone.gate, rate);
  DecayCurve scoop(0.03, rate);
  SawOsc a(rate), b(rate, 0.41);
  SineOsc vibrato(rate);
  Svf filter;
  const double down = Cents(-4), up = Cents(4);
  Mono out(SamplesFor(adsr.Length(tone.gate), rate));
  for (size_t i = 0; i < out.size(); ++i) {
    const double s = double(i) / rate;
    // Read once and used for both filter and output; a second Next() in the loop would run the
    // envelope at double speed.
    const float level = env.Next();
    // Horns scoop up into the note and only start vibrato once it is held.
    const double wobble = 1.0 + 0.004 * SmoothStep(s, 0.25, 0.6) * vibrato.Next(5.6);
    // Starts up to 2.5 percent flat, so 440 Hz begins near 429 Hz and rises into tune within a
    // fraction of a second.
    const double hz = f * (1.0 - 0.025 * scoop.Next()) * wobble;
    if (i % kRetune == 0) filter.Set(f * (1.5 + 10.0 * v * level), 0.9, rate);
    const float x = 0.5f * a.Next(hz * down) + 0.5f * b.Next(hz * up);
    out[i] = SoftClip(1.5f * filter.Process(x).low * level) * float(0.4 + 0.6 * v);
  }
  return out;
}

}  // namespace assetgen::sound
