#pragma once
// Deterministic hash noise: gradient noise, fractal sums and cellular noise in
// 2D (optionally periodic, for pictures that tile) and 3D (for sphere maps,
// which need no seam handling at all).
#include "common/Vec.h"

#include <cstdint>

namespace assetgen::textures {

uint32_t Hash(uint32_t x);
uint32_t Hash(int x, int y, int z, uint32_t seed);
// Uniform in [0, 1).
float Hash01(int x, int y, int z, uint32_t seed);
inline float Hash01(uint32_t seed, int i) { return Hash01(i, 0, 0, seed); }

// Gradient noise, roughly in [-1, 1]. A positive period wraps the lattice, so
// the noise repeats every `period` units on that axis.
float Perlin2(float x, float y, uint32_t seed, int periodX = 0, int periodY = 0);
float Perlin3(const Vec3& p, uint32_t seed);

// Sum of octaves with doubling frequency and halving amplitude, normalised to
// roughly [-1, 1]. Periods double with the frequency, so tiling survives.
float Fbm2(float x, float y, uint32_t seed, int octaves, int periodX = 0, int periodY = 0);
float Fbm3(const Vec3& p, uint32_t seed, int octaves);

struct Cell {
  float f1 = 0.0f;  // distance to the nearest feature point
  float f2 = 0.0f;  // distance to the second nearest
  uint32_t id = 0;  // hash of the nearest point's cell
  Vec3 point{0.0f};  // the nearest feature point (z unused in 2D)
};

// Cellular noise with one jittered point per unit cell.
Cell Worley2(float x, float y, uint32_t seed, int periodX = 0, int periodY = 0);
Cell Worley3(const Vec3& p, uint32_t seed);

}  // namespace assetgen::textures
