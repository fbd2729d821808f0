#pragma once
// Recursive filters for shaping noise and oscillators.

namespace assetgen::sound {

// First-order lowpass; the highpass is the input minus the lowpass.
class OnePole {
 public:
  OnePole() = default;
  OnePole(double hz, int rate) { SetCutoff(hz, rate); }
  void SetCutoff(double hz, int rate);
  float Lowpass(float x) { state_ += coefficient_ * (x - state_); return state_; }
  float Highpass(float x) { return x - Lowpass(x); }

 private:
  float coefficient_ = 1.0f;
  float state_ = 0.0f;
};

// Second-order section (transposed direct form II), for fixed filters.
class Biquad {
 public:
  static Biquad Lowpass(double hz, double q, int rate);
  static Biquad Highpass(double hz, double q, int rate);
  // Gain 1 at the centre frequency.
  static Biquad Bandpass(double hz, double q, int rate);
  static Biquad Peaking(double hz, double q, double gainDb, int rate);

  float Process(float x) {
    const float y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
  }

 private:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2);
  float b0_, b1_, b2_, a1_, a2_;
  float z1_ = 0, z2_ = 0;
};

// State-variable filter whose cutoff may change every sample (filter sweeps).
class Svf {
 public:
  struct Out { float low, band, high; };
  void Set(double hz, double q, int rate);
  Out Process(float x);

 private:
  float k_ = 1.0f, a1_ = 1.0f, a2_ = 0.0f, a3_ = 0.0f;
  float ic1_ = 0.0f, ic2_ = 0.0f;
};

}  // namespace assetgen::sound
