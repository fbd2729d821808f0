#pragma once
#include <cmath>
// Band-limited oscillators driven one sample at a time, so frequency can move
// freely (sweeps, vibrato, glides).

// The innermost calls of every instrument; inlined even in unoptimised
// builds, where generation would otherwise take several times longer.
#define PINDRAKE_SOUND_HOT [[gnu::always_inline]] inline

namespace assetgen::sound {

constexpr double kTwoPi = 6.283185307179586;

namespace detail {
constexpr int kSineTableSize = 4096;
const float* SineTable();
}  // namespace detail

// sin(2*pi*cycles) from a table; accurate to about -100 dB, far cheaper than std::sin.
PINDRAKE_SOUND_HOT float SinCycles(double cycles) {
  static const float* table = detail::SineTable();
  long whole = long(cycles);
  if (cycles < double(whole)) --whole;
  const double pos = (cycles - double(whole)) * detail::kSineTableSize;
  const int index = int(pos);
  const float frac = float(pos - index);
  return table[index] + frac * (table[index + 1] - table[index]);
}

double HzFromMidi(double midi);

class Phasor {
 public:
  explicit Phasor(int rate, double phase = 0) : inverseRate_(1.0 / rate), phase_(phase) {}
  // Returns the phase (in cycles, [0,1)) before advancing by one sample at `hz`.
  PINDRAKE_SOUND_HOT double Advance(double hz) {
    const double now = phase_;
    phase_ += hz * inverseRate_;
    if (phase_ >= 1.0 || phase_ < 0.0) phase_ -= std::floor(phase_);
    return now;
  }
  double Increment(double hz) const { return hz * inverseRate_; }

 private:
  double inverseRate_;
  double phase_;
};

class SineOsc {
 public:
  explicit SineOsc(int rate, double phase = 0) : phasor_(rate, phase) {}
  float Next(double hz) { return SinCycles(phasor_.Advance(hz)); }

 private:
  Phasor phasor_;
};

class SawOsc {
 public:
  explicit SawOsc(int rate, double phase = 0) : phasor_(rate, phase) {}
  float Next(double hz);

 private:
  Phasor phasor_;
};

class PulseOsc {
 public:
  explicit PulseOsc(int rate, double phase = 0) : phasor_(rate, phase) {}
  float Next(double hz, double width = 0.5);

 private:
  Phasor phasor_;
};

class TriangleOsc {
 public:
  explicit TriangleOsc(int rate, double phase = 0) : phasor_(rate, phase) {}
  float Next(double hz);

 private:
  Phasor phasor_;
};

}  // namespace assetgen::sound
