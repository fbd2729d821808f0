/*
 * Produces oscillator samples from a running phase: saw and pulse start from a naive shape and
 * soften its jumps with Blep, while the triangle has no jumps and goes out uncorrected. The sine
 * table is built once, on first use.
 */
#include "sound/Oscillator.h"

#include <array>
#include <cmath>

namespace assetgen::sound {

namespace detail {

const float* SineTable() {
  static const std::array<float, kSineTableSize + 1> table = [] {
    std::array<float, kSineTableSize + 1> t{};
    // The extra entry lets SinCycles read index + 1 from the last slot.
    for (int i = 0; i <= kSineTableSize; ++i) t[size_t(i)] = float(std::sin(kTwoPi * i / kSineTableSize));
    return t;
  }();
  return table.data();
}

}  // namespace detail

namespace {

// Smooths the step of a naive waveform at a phase wrap (polynomial band-limited step).
double Blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

double HzFromMidi(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

float SawOsc::Next(double hz) {
  const double dt = phasor_.Increment(hz);
  const double t = phasor_.Advance(hz);
  // At t = 0 Blep is -1, so the output is 0, midway through the jump.
  return float(2.0 * t - 1.0 - Blep(t, dt));
}

float PulseOsc::Next(double hz, double width) {
  const double dt = phasor_.Increment(hz);
  const double t = phasor_.Advance(hz);
  double v = t < width ? 1.0 : -1.0;
  v += Blep(t, dt);
  // Shifts the phase so the falling edge at width sits at 0, where Blep expects it.
  double shifted = t - width;
  if (shifted < 0) shifted += 1.0;
  v -= Blep(shifted, dt);
  return float(v);
}

float TriangleOsc::Next(double hz) {
  const double t = phasor_.Advance(hz);
  return float(t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t);
}

}  // namespace assetgen::sound
