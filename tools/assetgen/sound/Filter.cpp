/*
 * Turns cutoffs in Hz into coefficients for three recursive filters. Biquads get theirs once from
 * a factory, while OnePole and Svf can be retuned in use, because setting a cutoff leaves their
 * signal history alone.
 */
#include "sound/Filter.h"

#include <algorithm>
#include <cmath>

namespace assetgen::sound {

namespace {
constexpr double kPi = 3.14159265358979323846;

// Staying below half the sample rate keeps the tangent in Svf::Set finite and positive.
double ClampHz(double hz, int rate) { return std::clamp(hz, 5.0, rate * 0.49); }
}  // namespace

void OnePole::SetCutoff(double hz, int rate) {
  coefficient_ = float(1.0 - std::exp(-2.0 * kPi * ClampHz(hz, rate) / rate));
}

// Dividing by a0 here leaves Process with five coefficients and no division.
Biquad::Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
    : b0_(float(b0 / a0)), b1_(float(b1 / a0)), b2_(float(b2 / a0)), a1_(float(a1 / a0)), a2_(float(a2 / a0)) {}

Biquad Biquad::Lowpass(double hz, double q, int rate) {
  const double w = 2 * kPi * ClampHz(hz, rate) / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
  return Biquad((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::Highpass(double hz, double q, int rate) {
  const double w = 2 * kPi * ClampHz(hz, rate) / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
  return Biquad((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::Bandpass(double hz, double q, int rate) {
  const double w = 2 * kPi * ClampHz(hz, rate) / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
  return Biquad(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
}

Biquad Biquad::Peaking(double hz, double q, double gainDb, int rate) {
  // The root of the peak gain, since it counts once in the numerator and once in the denominator:
  // 5 dB gives 1.33, squared 1.78.
  const double a = std::pow(10.0, gainDb / 40.0);
  const double w = 2 * kPi * ClampHz(hz, rate) / rate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
  return Biquad(1 + alpha * a, -2 * c, 1 - alpha * a, 1 + alpha / a, -2 * c, 1 - alpha / a);
}

void Svf::Set(double hz, double q, int rate) {
  const double g = std::tan(kPi * ClampHz(hz, rate) / rate);
  k_ = float(1.0 / q);
  a1_ = float(1.0 / (1.0 + g * (g + k_)));
  a2_ = float(g) * a1_;
  a3_ = float(g) * a2_;
}

Svf::Out Svf::Process(float x) {
  const float v3 = x - ic2_;
  const float v1 = a1_ * ic1_ + a2_ * v3;
  const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  // Both states update only after v1 and v2 are computed, as those need the old values.
  ic1_ = 2 * v1 - ic1_;
  ic2_ = 2 * v2 - ic2_;
  return {v2, v1, x - k_ * v1 - v2};
}

}  // namespace assetgen::sound
