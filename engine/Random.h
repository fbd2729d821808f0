#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The one shared pseudo-random generator; seedable so a headless run repeats.
class Random {
 public:
  explicit Random(uint32_t seed = 5489u) : _gen(seed) {}
  void Seed(uint32_t seed) { _gen.seed(seed); }
  // Uniform float in [a, b], both ends included.
  float Range(float a, float b);
  // Uniform int in [a, b); returns a when b <= a.
  int Range(int a, int b);
  float Value() { return Range(0.0f, 1.0f); }
  std::mt19937& Generator() { return _gen; }

 private:
  std::mt19937 _gen;
};

}  // namespace engine
