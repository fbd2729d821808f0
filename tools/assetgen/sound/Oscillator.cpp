#include "sound/Oscillator.h"

#include <array>
#include <cmath>

namespace assetgen::sound {

namespace {

constexpr int kTableSize = 4096;

const float* SineTable() {
  static const std::array<float, kTableSize + 1> table = [] {
    std::array<float, kTableSize + 1> t{};
    for (int i = 0; i <= kTableSize; ++i) t[size_t(i)] = float(std::sin(kTwoPi * i / kTableSize));
    return t;
  }();
  return table.data();
}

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

float SinCycles(double cycles) {
  static const float* table = SineTable();
  const double pos = (cycles - std::floor(cycles)) * kTableSize;
  const int index = int(pos);
  const float frac = float(pos - index);
  return table[index] + frac * (table[index + 1] - table[index]);
}

double HzFromMidi(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

double Phasor::Advance(double hz) {
  const double now = phase_;
  phase_ += hz * inverseRate_;
  if (phase_ >= 1.0 || phase_ < 0.0) phase_ -= std::floor(phase_);
  return now;
}

float SawOsc::Next(double hz) {
  const double dt = phasor_.Increment(hz);
  const double t = phasor_.Advance(hz);
  return float(2.0 * t - 1.0 - Blep(t, dt));
}

float PulseOsc::Next(double hz, double width) {
  const double dt = phasor_.Increment(hz);
  const double t = phasor_.Advance(hz);
  double v = t < width ? 1.0 : -1.0;
  v += Blep(t, dt);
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
