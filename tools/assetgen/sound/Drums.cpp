/*
 * Renders one drum hit per call into a new buffer: oscillators or noise run through filters sample
 * by sample, and AttackDecay shapes them over the time in seconds since the hit began. Hats and
 * crash share one cymbal routine, while the rim click and timpani hand a table of ringing modes
 * and a contact pulse to Strike. Oscillators, filters and generators are local to a call, so
 * nothing carries over between hits, and the fixed seeds repeat the same noise on each hit of a
 * voice.
 */
#include "sound/Drums.h"

#include <cmath>

#include "sound/Dynamics.h"
#include "sound/Envelope.h"
#include "sound/Filter.h"
#include "sound/Oscillator.h"
#include "sound/Resonator.h"
#include "sound/Rng.h"

namespace assetgen::sound {

namespace {

// Inharmonic square partials: the metallic core of hats and cymbals.
class MetalSource {
 public:
  explicit MetalSource(int rate) {
    for (int i = 0; i < 6; ++i) oscs_.emplace_back(rate, 0.13 * i);
  }
  float Next() {
    static constexpr double kHz[6] = {587.0, 845.0, 1031.0, 1247.0, 1563.0, 1879.0};
    float sum = 0;
    // The factor moves the set up to about 1350 to 4322 Hz. Averaging below keeps the mix from
    // peaking above its loudest oscillator.
    for (size_t i = 0; i < oscs_.size(); ++i) sum += oscs_[i].Next(kHz[i] * 2.3);
    return sum / 6.0f;
  }

 private:
  std::vector<PulseOsc> oscs_;
};

// The buffer ends at `seconds` whatever level the envelope has reached, so keep it several `tau`
// long: the open hat's 0.7 s over 0.13 s ends near exp(-5.4), about 0.5%.
Mono Cymbal(const Tone& tone, int rate, double tau, double seconds, double highpassHz, uint64_t seed) {
  Rng rng(seed);
  MetalSource metal(rate);
  // Two equal second-order sections in series double the slope to 24 dB per octave. Each needs its
  // own object, because a Biquad holds the history of one signal.
  Biquad hp1 = Biquad::Highpass(highpassHz, 0.7, rate), hp2 = Biquad::Highpass(highpassHz, 0.7, rate);
  Biquad air = Biquad::Lowpass(10000, 0.6, rate);  // real cymbals lose energy towards the top octave
  Mono out(SamplesFor(seconds, rate));
  for (size_t i = 0; i < out.size(); ++i) {
    const double s = double(i) / rate;
    const float x = 0.6f * metal.Next() + 0.5f * rng.Bipolar();
    // Most of the noise's energy is below the highpass: make up for it.
    out[i] = 3.0f * air.Process(hp2.Process(hp1.Process(x))) * AttackDecay(s, 0.0006, tau) * tone.velocity;
  }
  return out;
}

}  // namespace

Mono Kick(const Tone& tone, int rate) {
  Rng rng(11);
  SineOsc body(rate);
  OnePole clickTone(3500, rate);
  const float v = std::pow(tone.velocity, 1.2f);
  Mono out(SamplesFor(0.55, rate));
  for (size_t i = 0; i < out.size(); ++i) {
    const double s = double(i) / rate;
    // The pitch drops from 162 Hz towards 47 Hz and is near 89 Hz after 28 ms; this fall gives the
    // drum its punch.
    const double hz = 47.0 + 115.0 * std::exp(-s / 0.028);
    const float thump = body.Next(hz) * AttackDecay(s, 0.0015, 0.3);
    const float click = clickTone.Lowpass(rng.Bipolar()) * AttackDecay(s, 0.0006, 0.005);
    // Velocity multiplies after the saturation, so soft hits keep the tone of loud ones. Moved
    // inside SoftClip, it would change the distortion as well as the level.
    out[i] = SoftClip(1.7f * (thump + 0.9f * click)) * v;
  }
  return out;
}

Mono Snare(const Tone& tone, int rate) {
  Rng rng(23);
  SineOsc low(rate), high(rate, 0.3);
  Biquad hp = Biquad::Highpass(1400, 0.7, rate);
  Biquad crisp = Biquad::Peaking(5200, 1.0, 5.0, rate);
  Biquad top = Biquad::Lowpass(9500, 0.7, rate);
  const float v = std::pow(tone.velocity, 1.5f);  // ghost notes sit well under the backbeat
  // Full velocity gives 0.16 s; velocity 0.5 gives v = 0.35 and about 0.095 s.
  const double noiseTau = 0.06 + 0.1 * v;  // ghost notes are shorter
  Mono out(SamplesFor(0.45, rate));
  for (size_t i = 0; i < out.size(); ++i) {
    const double s = double(i) / rate;
    // The lower tone starts a quarter sharp, at 227.5 Hz, and settles to 182 Hz within a few tens
    // of milliseconds; the upper one stays put.
    const float shell = (0.7f * low.Next(182.0 * (1.0 + 0.25 * std::exp(-s / 0.01))) + 0.35f * high.Next(334.0)) *
                        AttackDecay(s, 0.0008, 0.05);
    const float wires = top.Process(crisp.Process(hp.Process(rng.Bipolar()))) * AttackDecay(s, 0.0008, noiseTau);
    out[i] = (0.55f * shell + 0.8f * wires) * v;
  }
  return out;
}

Mono RimClick(const Tone& tone, int rate) {
  // Each mode is frequency, decay time and gain. Higher modes die sooner, and the one at 1720 Hz
  // is the loudest.
  const std::vector<Mode> modes = {{520, 0.03, 0.5f}, {1720, 0.018, 1.0f}, {2630, 0.012, 0.6f}, {4100, 0.008, 0.3f}};
  Mono out = Strike(modes, ContactPulse(0.0006, 0.3f, rate, 5), 0.15, rate);
  Scale(out, 2.5f * tone.velocity);
  return out;
}

// Harder hits also ring longer: the decay time grows from 22 ms towards 34 ms at full velocity.
Mono ClosedHat(const Tone& tone, int rate) { return Cymbal(tone, rate, 0.022 + 0.012 * tone.velocity, 0.16, 7200, 31); }
Mono OpenHat(const Tone& tone, int rate) { return Cymbal(tone, rate, 0.13, 0.7, 6500, 37); }

Mono Shaker(const Tone& tone, int rate) {
  Rng rng(41);
  Biquad band = Biquad::Bandpass(7500, 0.9, rate);
  Mono out(SamplesFor(0.14, rate));
  for (size_t i = 0; i < out.size(); ++i) {
    const double s = double(i) / rate;
    out[i] = band.Process(rng.Bipolar()) * AttackDecay(s, 0.007, 0.035) * tone.velocity * 1.6f;
  }
  return out;
}

Mono Clap(const Tone& tone, int rate) {
  Rng rng(43);
  Biquad body = Biquad::Bandpass(1150, 1.1, rate), air = Biquad::Bandpass(2500, 1.4, rate);
  static constexpr double kBursts[4] = {0.0, 0.008, 0.017, 0.026};
  Mono out(SamplesFor(0.4, rate));
  for (size_t i = 0; i < out.size(); ++i) {
    const double s = double(i) / rate;
    // The long tail starts with the last burst. AttackDecay returns 0 for negative times, so each
    // term stays silent until its own start.
    float env = 0.75f * AttackDecay(s - kBursts[3], 0.001, 0.11);
    // The bursts are 8 to 9 ms apart and decay in 3.5 ms, so each falls to roughly a tenth before
    // the next and they are heard as separate slaps.
    for (double b : kBursts) env += AttackDecay(s - b, 0.0004, 0.0035);
    const float n = rng.Bipolar();
    out[i] = (body.Process(n) + 0.5f * air.Process(n)) * env * tone.velocity * 3.5f;
  }
  return out;
}

Mono Crash(const Tone& tone, int rate) {
  Mono out = Cymbal(tone, rate, 0.95, 3.2, 4200, 47);
  // The first moments are the brightest.
  Svf tame;
  for (size_t i = 0; i < out.size(); ++i) {
    const double s = double(i) / rate;
    // The cutoff falls from 17500 Hz towards 5500 Hz, passing about 9900 Hz at 0.25 s. Set limits
    // it to 0.49 of the sample rate, which matters at low rates.
    tame.Set(5500 + 12000 * std::exp(-s / 0.25), 0.6, rate);
    out[i] = tame.Process(out[i]).low;
  }
  return out;
}

Mono Tom(const Tone& tone, int rate) {
  Rng rng(53);
  SineOsc body(rate);
  OnePole stick(2500, rate);
  Mono out(SamplesFor(0.6, rate));
  for (size_t i = 0; i < out.size(); ++i) {
    const double s = double(i) / rate;
    // The pitch starts at 1.5 times the note and settles onto it: a 110 Hz tom begins at 165 Hz.
    const float skin = body.Next(tone.hz * (1.0 + 0.5 * std::exp(-s / 0.04))) * AttackDecay(s, 0.001, 0.22);
    const float hit = stick.Lowpass(rng.Bipolar()) * AttackDecay(s, 0.0005, 0.01);
    out[i] = SoftClip(1.3f * (skin + 0.5f * hit)) * tone.velocity;
  }
  return out;
}

Mono Timpani(const Tone& tone, int rate) {
  // Ratios of a tuned kettle's membrane modes; the lowest is pitched.
  static constexpr double kRatio[6] = {1.0, 1.504, 1.742, 2.0, 2.245, 2.494};
  // The three tables are read with the same index, so keep them in step.
  static constexpr double kTau[6] = {1.4, 0.9, 0.6, 0.6, 0.45, 0.35};
  static constexpr float kGain[6] = {1.0f, 0.7f, 0.45f, 0.4f, 0.25f, 0.2f};
  std::vector<Mode> modes;
  for (int i = 0; i < 6; ++i) modes.push_back({tone.hz * kRatio[i], kTau[i], kGain[i]});
  Mono pulse = ContactPulse(0.004, 0.5f, rate, 59);
  Mono out = Strike(modes, pulse, 2.4, rate);
  Scale(out, 1.2f * tone.velocity);
  return out;
}

}  // namespace assetgen::sound
