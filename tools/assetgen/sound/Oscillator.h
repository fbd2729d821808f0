#pragma once
// Band-limited oscillators driven one sample at a time, so frequency can move
// freely (sweeps, vibrato, glides).

namespace assetgen::sound {

constexpr double kTwoPi = 6.283185307179586;

// sin(2*pi*cycles) from a table; accurate to about -100 dB, far cheaper than std::sin.
float SinCycles(double cycles);
double HzFromMidi(double midi);

class Phasor {
 public:
  explicit Phasor(int rate, double phase = 0) : inverseRate_(1.0 / rate), phase_(phase) {}
  // Returns the phase (in cycles, [0,1)) before advancing by one sample at `hz`.
  double Advance(double hz);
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
