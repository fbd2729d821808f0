/*
 * Two stateless shapes take a time in seconds, while the two curve classes advance one sample per
 * Next call, multiplying by factors the constructors derive from time constants and the rate,
 * which must both be above zero.
 */
#include "sound/Envelope.h"

#include <algorithm>
#include <cmath>

namespace assetgen::sound {

float AttackDecay(double t, double attack, double tau) {
  if (t < 0) return 0.0f;
  if (t < attack) return float(t / attack);
  return float(std::exp(-(t - attack) / tau));
}

float SmoothStep(double t, double start, double end) {
  if (t <= start) return 0.0f;
  if (t >= end) return 1.0f;
  return float(0.5 - 0.5 * std::cos(3.14159265358979323846 * (t - start) / (end - start)));
}

DecayCurve::DecayCurve(double tau, int rate) : factor_(std::exp(-1.0 / (tau * rate))) {}

AdsrCurve::AdsrCurve(const Adsr& adsr, double gate, int rate)
    : attackSamples_(std::max(1.0, adsr.attack * rate)),
      sustain_(adsr.sustain),
      gateSamples_(long(gate * rate)),
      decayFactor_(std::exp(-1.0 / (adsr.decay * rate))),
      releaseFactor_(std::exp(-1.0 / (adsr.release * rate))) {}

AdsrCurve AdsrCurve::Struck(double attack, double tau, double gate, double release, int rate) {
  return AdsrCurve(Adsr{attack, tau, 0.0, release}, gate, rate);
}

float AdsrCurve::Next() {
  double level;
  if (n_ < gateSamples_) {
    if (double(n_) < attackSamples_) {
      level = double(n_) / attackSamples_;
    } else {
      level = sustain_ + (1.0 - sustain_) * decay_;
      decay_ *= decayFactor_;
    }
    // The release starts from the last gated level, so a gate ending mid-attack causes no jump: 50
    // samples into a 100-sample attack it fades from 0.49. A zero gate gives silence.
    held_ = level;
  } else {
    level = held_ * release_;
    release_ *= releaseFactor_;
  }
  ++n_;
  return float(level);
}

}  // namespace assetgen::sound
