#include "engine/Random.h"

namespace engine {

float Random::Range(float a, float b) {
  if (b < a) std::swap(a, b);
  // 24 random bits over 2^24 - 1 steps so both ends are reachable.
  const uint32_t bits = _gen() >> 8;
  const float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
  return a + (b - a) * t;
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  std::uniform_int_distribution<int> dist(a, b - 1);
  return dist(_gen);
}

}  // namespace engine
