#pragma once
// Deterministic random numbers: the same seed gives the same sound on every
// machine, so generated assets never change between builds.
#include <cmath>
#include <cstdint>

namespace assetgen::sound {

class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}

  uint64_t NextU64() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // [0, 1)
  double Uniform() { return double(NextU64() >> 11) * (1.0 / 9007199254740992.0); }
  double Uniform(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
  // [-1, 1)
  float Bipolar() { return float(Uniform() * 2.0 - 1.0); }
  int Int(int lo, int hiInclusive) { return lo + int(Uniform() * (hiInclusive - lo + 1)); }
  double Gaussian() {
    const double u = 1.0 - Uniform();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * Uniform());
  }

 private:
  uint64_t state_;
};

}  // namespace assetgen::sound
