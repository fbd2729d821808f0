#pragma once
// Amplitude and parameter envelopes. The functions of time are for one-off
// shapes; the curves advance one sample at a time without an exp() per
// sample, for the inner loops of instruments.

namespace assetgen::sound {

// Short linear rise (no click at the onset), then exponential decay.
float AttackDecay(double t, double attack, double tau);
// 0 -> 1 over [start, end] with a smooth (cosine) shape.
float SmoothStep(double t, double start, double end);

// exp(-t / tau), sample by sample.
class DecayCurve {
 public:
  DecayCurve(double tau, int rate);
  float Next() {
    const double v = value_;
    value_ *= factor_;
    return float(v);
  }

 private:
  double value_ = 1.0, factor_;
};

struct Adsr {
  double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.1;
  double Length(double gate) const { return gate + release * 5.0; }
};

// Linear attack, exponential fall to the sustain level, and an exponential
// release once the gate (seconds held) is over.
class AdsrCurve {
 public:
  AdsrCurve(const Adsr& adsr, double gate, int rate);
  // Percussive shape: attack, then a plain decay with time constant `tau`, released after `gate`.
  static AdsrCurve Struck(double attack, double tau, double gate, double release, int rate);
  float Next();

 private:
  double attackSamples_, sustain_;
  long gateSamples_;
  double decay_ = 1.0, decayFactor_, release_ = 1.0, releaseFactor_, held_ = 0.0;
  long n_ = 0;
};

}  // namespace assetgen::sound
