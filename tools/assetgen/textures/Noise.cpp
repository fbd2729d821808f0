/*
 * Supplies repeatable noise: integer hashes, gradient noise in two and three dimensions, sums of
 * its octaves, and cell noise that reports the nearest scattered points. Everything random comes
 * from hashing lattice coordinates with a seed, so equal inputs give equal results in any call
 * order. The two-dimensional functions can also repeat after a given period, which they do by
 * wrapping the lattice coordinates before hashing.
 */
#include "Noise.h"

namespace assetgen::textures {

namespace {

// The % operator keeps the sign of i, so negatives need a shift: -1 with period 4 gives -1, then
// 3. A period of 0 or less means no repeat.
int Wrap(int i, int period) {
  if (period <= 0) return i;
  const int m = i % period;
  return m < 0 ? m + period : m;
}

// Slope and curvature are zero at 0 and 1, so neighbouring cells join without visible creases.
float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// Sixteen evenly spread directions avoid the axis-aligned look of four.
struct Directions {
  float x[16], y[16];
  Directions() {
    for (int i = 0; i < 16; ++i) {
      x[i] = std::cos(float(i) * (kTau / 16.0f));
      y[i] = std::sin(float(i) * (kTau / 16.0f));
    }
  }
};
// Filled during static initialisation, so initialisers in other source files must not rely on
// Perlin2 or Fbm2.
const Directions kDirections;

float Grad2(uint32_t h, float x, float y) { return kDirections.x[h & 15u] * x + kDirections.y[h & 15u] * y; }

float Grad3(uint32_t h, float x, float y, float z) {
  switch (h % 12u) {
    case 0: return x + y;
    case 1: return -x + y;
    case 2: return x - y;
    case 3: return -x - y;
    case 4: return x + z;
    case 5: return -x + z;
    case 6: return x - z;
    case 7: return -x - z;
    case 8: return y + z;
    case 9: return -y + z;
    case 10: return y - z;
    default: return -y - z;
  }
}

}  // namespace

// Each step can be undone, so different inputs never share a result; 0 maps to 0.
uint32_t Hash(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  x ^= x >> 16;
  return x;
}

uint32_t Hash(int x, int y, int z, uint32_t seed) {
  // One mixing round over a linear combination is plenty for lattice noise.
  return Hash(seed * 0x9e3779b9u ^ (uint32_t(x) * 0x8da6b343u) ^ (uint32_t(y) * 0xd8163841u) ^ (uint32_t(z) * 0xcb1ab31fu));
}

// Dropping 8 bits leaves 24, which a float holds exactly. The largest result is 16777215 /
// 16777216, so 1 is never reached.
float Hash01(int x, int y, int z, uint32_t seed) { return float(Hash(x, y, z, seed) >> 8) * (1.0f / 16777216.0f); }

float Perlin2(float x, float y, uint32_t seed, int periodX, int periodY) {
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = int(fx), iy = int(fy);
  const float dx = x - fx, dy = y - fy;
  // Only the hashed corners wrap; the offsets dx and dy do not. With period 4, x = 3.5 lies
  // between corners 3 and 0, which makes the pattern meet itself.
  const int x0 = Wrap(ix, periodX), x1 = Wrap(ix + 1, periodX);
  const int y0 = Wrap(iy, periodY), y1 = Wrap(iy + 1, periodY);
  const float n00 = Grad2(Hash(x0, y0, 0, seed), dx, dy);
  const float n10 = Grad2(Hash(x1, y0, 0, seed), dx - 1.0f, dy);
  const float n01 = Grad2(Hash(x0, y1, 0, seed), dx, dy - 1.0f);
  const float n11 = Grad2(Hash(x1, y1, 0, seed), dx - 1.0f, dy - 1.0f);
  const float u = Fade(dx), v = Fade(dy);
  const float nx0 = n00 + (n10 - n00) * u;
  const float nx1 = n01 + (n11 - n01) * u;
  // Unit gradients reach at most about 0.707 at a cell's centre, so the factor stretches the range
  // to nearly -1..1.
  return 1.4f * (nx0 + (nx1 - nx0) * v);
}

float Perlin3(const Vec3& p, uint32_t seed) {
  const Vec3 f = glm::floor(p);
  const int ix = int(f.x), iy = int(f.y), iz = int(f.z);
  const Vec3 d = p - f;
  const float u = Fade(d.x), v = Fade(d.y), w = Fade(d.z);
  float corners[8];
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i select the x, y and z side, so corner 5 is the far one in x and z. The
    // blends below depend on this order.
    const int cx = i & 1, cy = (i >> 1) & 1, cz = (i >> 2) & 1;
    corners[i] = Grad3(Hash(ix + cx, iy + cy, iz + cz, seed), d.x - float(cx), d.y - float(cy), d.z - float(cz));
  }
  const float x00 = corners[0] + (corners[1] - corners[0]) * u;
  const float x10 = corners[2] + (corners[3] - corners[2]) * u;
  const float x01 = corners[4] + (corners[5] - corners[4]) * u;
  const float x11 = corners[6] + (corners[7] - corners[6]) * u;
  const float y0 = x00 + (x10 - x00) * v;
  const float y1 = x01 + (x11 - x01) * v;
  return y0 + (y1 - y0) * w;
}

float Fbm2(float x, float y, uint32_t seed, int octaves, int periodX, int periodY) {
  float sum = 0.0f, amplitude = 1.0f, norm = 0.0f;
  for (int i = 0; i < octaves; ++i) {
    // The seed step of 101 keeps octaves apart from layers that callers seed with small offsets
    // such as seed + 1.
    sum += amplitude * Perlin2(x, y, seed + uint32_t(i) * 101u, periodX, periodY);
    norm += amplitude;
    amplitude *= 0.5f;
    x *= 2.0f;
    y *= 2.0f;
    // Periods double along with the coordinates, so each octave still repeats over the same
    // stretch of the input.
    periodX *= 2;
    periodY *= 2;
  }
  return sum / norm;
}

float Fbm3(const Vec3& p, uint32_t seed, int octaves) {
  float sum = 0.0f, amplitude = 1.0f, norm = 0.0f;
  Vec3 q = p;
  for (int i = 0; i < octaves; ++i) {
    sum += amplitude * Perlin3(q, seed + uint32_t(i) * 101u);
    norm += amplitude;
    amplitude *= 0.5f;
    // A small turn per octave keeps lattice artefacts from lining up.
    q = Vec3(q.y * 1.6f + q.z * 1.2f, q.z * 1.6f - q.y * 1.2f, q.x * 2.0f) + Vec3(3.1f, 7.7f, 1.3f);
  }
  // Dividing by the summed amplitudes, 1.75 for three octaves, keeps the range independent of
  // their number. At least one octave is needed, or this is 0 / 0.
  return sum / norm;
}

Cell Worley2(float x, float y, uint32_t seed, int periodX, int periodY) {
  const int ix = int(std::floor(x)), iy = int(std::floor(y));
  Cell best;
  best.f1 = best.f2 = 1e9f;
  for (int oy = -1; oy <= 1; ++oy) {
    for (int ox = -1; ox <= 1; ++ox) {
      const int cx = ix + ox, cy = iy + oy;
      const int wx = Wrap(cx, periodX), wy = Wrap(cy, periodY);
      const uint32_t h = Hash(wx, wy, 0, seed);
      // The position uses the unwrapped cell, so distances stay right across the repeat border
      // while the hash repeats.
      const float px = float(cx) + float(h & 0xffffu) / 65536.0f;
      const float py = float(cy) + float(h >> 16) / 65536.0f;
      const float d = std::hypot(px - x, py - y);
      if (d < best.f1) {
        best.f2 = best.f1;
        best.f1 = d;
        // Hashed again because the bits of h already set the point's position.
        best.id = Hash(h);
        best.point = Vec3(px, py, 0.0f);
      } else if (d < best.f2) {
        best.f2 = d;
      }
    }
  }
  return best;
}

Cell Worley3(const Vec3& p, uint32_t seed) {
  const Vec3 f = glm::floor(p);
  const int ix = int(f.x), iy = int(f.y), iz = int(f.z);
  Cell best;
  best.f1 = best.f2 = 1e9f;
  for (int oz = -1; oz <= 1; ++oz) {
    for (int oy = -1; oy <= 1; ++oy) {
      for (int ox = -1; ox <= 1; ++ox) {
        // One hash supplies all three offsets, ten bits per axis, in steps of 1/1024 of a cell.
        const uint32_t h = Hash(ix + ox, iy + oy, iz + oz, seed);
        const Vec3 point = Vec3(float(ix + ox), float(iy + oy), float(iz + oz)) +
                           Vec3(float(h & 1023u), float((h >> 10) & 1023u), float((h >> 20) & 1023u)) / 1024.0f;
        const float d = glm::length(point - p);
        if (d < best.f1) {
          best.f2 = best.f1;
          best.f1 = d;
          best.id = Hash(h);
          best.point = point;
        } else if (d < best.f2) {
          best.f2 = d;
        }
      }
    }
  }
  return best;
}

}  // namespace assetgen::textures
