#include "sound/Resonator.h"

#include <algorithm>
#include <cmath>

#include "sound/Rng.h"

namespace assetgen::sound {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

Mono Strike(const std::vector<Mode>& modes, const Mono& excitation, double seconds, int rate) {
  Mono out(SamplesFor(seconds, rate));
  // Modes ring independently: each is a two-pole resonator run over the whole
  // buffer, tuned so an impulse of 1 rings at amplitude `gain`.
  for (const Mode& m : modes) {
    if (m.hz >= rate * 0.48) continue;  // would alias
    const double w = 2 * kPi * m.hz / rate;
    const double r = std::exp(-1.0 / (m.tau * rate));
    const float a1 = float(2 * r * std::cos(w)), a2 = float(-r * r), b = float(m.gain * std::sin(w));
    float y1 = 0, y2 = 0;
    float* y = out.data();
    const float* x = excitation.data();
    const size_t driven = std::min(excitation.size(), out.size());
    for (size_t i = 0, n = out.size(); i < n; ++i) {
      const float v = a1 * y1 + a2 * y2 + (i < driven ? b * x[i] : 0.0f);
      y2 = y1;
      y1 = v;
      y[i] += v;
    }
  }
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
