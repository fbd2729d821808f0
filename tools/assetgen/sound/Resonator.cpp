#include "sound/Resonator.h"

#include <algorithm>
#include <cmath>

#include "sound/Rng.h"

namespace assetgen::sound {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

ModalBody::ModalBody(const std::vector<Mode>& modes, int rate) {
  for (const Mode& m : modes) {
    if (m.hz >= rate * 0.48) continue;  // would alias
    const double w = 2 * kPi * m.hz / rate;
    const double r = std::exp(-1.0 / (m.tau * rate));
    // An impulse of 1 rings at amplitude `gain`.
    resonators_.push_back({float(2 * r * std::cos(w)), float(-r * r), float(m.gain * std::sin(w))});
  }
}

float ModalBody::Process(float excitation) {
  float sum = 0;
  for (Resonator& r : resonators_) {
    const float y = r.a1 * r.y1 + r.a2 * r.y2 + r.b * excitation;
    r.y2 = r.y1;
    r.y1 = y;
    sum += y;
  }
  return sum;
}

Mono Strike(const std::vector<Mode>& modes, const Mono& excitation, double seconds, int rate) {
  ModalBody body(modes, rate);
  Mono out(SamplesFor(seconds, rate));
  for (size_t i = 0; i < out.size(); ++i) out[i] = body.Process(i < excitation.size() ? excitation[i] : 0.0f);
  return out;
}

Mono ContactPulse(double width, float grit, int rate, unsigned long long seed) {
  Rng rng(seed);
  const size_t n = std::max<size_t>(2, SamplesFor(width, rate));
  Mono out(n);
  for (size_t i = 0; i < n; ++i) {
    const float shape = float(std::sin(kPi * (double(i) + 0.5) / double(n)));
    out[i] = shape * (1.0f + grit * rng.Bipolar());
  }
  // Normalise so the energy delivered does not depend on the width.
  Scale(out, float(1.0 / std::sqrt(double(n))));
  return out;
}

}  // namespace assetgen::sound
