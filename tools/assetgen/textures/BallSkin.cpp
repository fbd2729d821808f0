/*
 * Colours a bowling ball procedurally and bakes the result into a flat longitude-latitude picture.
 * PaintBallSkin turns each pixel into a point on the unit sphere, and BallSkinColor evaluates the
 * skin's pattern there, then cuts the grip holes over it. Since colour depends on the point in
 * space rather than on picture coordinates, noise patterns meet at the seam and do not pinch at
 * the poles. Patterns built on an angle around an axis must also advance by whole periods per turn
 * to close up. The pattern names and asset paths at the end do not depend on the painting.
 */
#include "BallSkin.h"

#include "Noise.h"

#include <cstdio>

namespace assetgen::textures {

namespace {

// An orthonormal frame around `axis`: height along it and angle around it.
struct AxisCoords {
  float height;
  float angle;  // -pi..pi
};

// For a unit `p`, height runs from -1 to 1. The angle jumps from pi to -pi along one meridian, so
// callers need a whole number of repeats per turn to hide the jump.
AxisCoords AroundAxis(const Vec3& p, const Vec3& axisIn) {
  const Vec3 axis = glm::normalize(axisIn);
  // A helper nearly parallel to the axis would give a cross product near zero, which cannot be
  // normalised reliably; steep axes therefore use x instead of y.
  const Vec3 helper = std::abs(axis.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
  const Vec3 u = glm::normalize(glm::cross(helper, axis));
  const Vec3 v = glm::cross(axis, u);
  return {glm::dot(p, axis), std::atan2(glm::dot(p, v), glm::dot(p, u))};
}

float Band(float x, float softness) {
  // 1 inside the first half of each unit period, 0 in the second, soft edges.
  const float f = x - std::floor(x);
  // The result is 1 where the fraction lies between 0.25 and 0.75: 0.5 gives 1 and 0.1 gives 0.
  // Swirl and Stripes draw their outlines at exactly those two borders, so moving them here means
  // moving them there too.
  return Smoothstep(-softness, softness, std::min(f, 1.0f - f) - 0.25f);
}

// Steps down the y axis in equal slices, which cover equal areas of a sphere, while turning by the
// golden angle so neighbours do not line up. The half step keeps points off the poles: with n = 10
// they run from y = 0.9 to -0.9.
Vec3 FibonacciPoint(int i, int n) {
  const float golden = kPi * (3.0f - std::sqrt(5.0f));
  const float y = 1.0f - (float(i) + 0.5f) / float(n) * 2.0f;
  const float r = std::sqrt(std::max(0.0f, 1.0f - y * y));
  const float a = golden * float(i);
  return Vec3(std::cos(a) * r, y, std::sin(a) * r);
}

// Nearest and second-nearest of n evenly spread points (as chord distances).
void NearestSpread(const Vec3& p, int n, float& d1, float& d2, int& index) {
  // With a single point the second distance stays at 1e9, so a border test on the difference finds
  // no border. The search visits all n points for every pixel, so cost grows with the count.
  d1 = d2 = 1e9f;
  index = 0;
  for (int i = 0; i < n; ++i) {
    const float d = glm::length(p - FibonacciPoint(i, n));
    if (d < d1) {
      // The old nearest becomes the second nearest; it must be saved before it is overwritten.
      d2 = d1;
      d1 = d;
      index = i;
    } else if (d < d2) {
      d2 = d;
    }
  }
}

Rgba Speckle(const Rgba& c, const Vec3& p, uint32_t seed, float amount) {
  return Scale(c, 1.0f + amount * Perlin3(p * 60.0f, seed));
}

Rgba Glitter(const Rgba& base, const Rgba& glint, const Vec3& p, uint32_t seed, float density) {
  const Cell cell = Worley3(p * density, seed);
  const float size = 0.22f + 0.16f * float(cell.id % 7u) / 7.0f;
  const float bright = float((cell.id >> 3) % 100u) / 100.0f;
  if (bright < 0.45f) return base;
  return Mix(base, glint, Smoothstep(size, size * 0.4f, cell.f1) * bright);
}

// Expects a unit vector. Noise layers within a pattern use different seed offsets, and the
// components of each warp are also sampled at shifted positions, so that they do not move in step.
Rgba Evaluate(const BallSkin& s, const Vec3& p) {
  switch (s.pattern) {
    case BallPattern::Solid: return Speckle(s.a, p, s.seed, 0.05f);
    case BallPattern::Pearl: {
      const Vec3 q = p * 1.6f * s.scale;
      const Vec3 warp(Fbm3(q, s.seed, 3), Fbm3(q + Vec3(5.2f), s.seed + 1u, 3),
                      Fbm3(q + Vec3(1.7f, 9.2f, 3.1f), s.seed + 2u, 3));
      const float n = Fbm3(q + warp * 1.5f, s.seed + 3u, 4);
      Rgba c = Mix(s.a, s.b, Smoothstep(-0.3f, 0.35f, n));
      // The sixth power narrows the sheen to thin contours: a sine of 1 gives full sheen, a sine
      // of 0 only about 0.016.
      const float sheen = std::pow(Clamp01(std::sin(n * 9.0f) * 0.5f + 0.5f), 6.0f);
      return Mix(c, s.c, sheen * 0.35f);
    }
    case BallPattern::Marble: {
      // Warped parallel layers give long flowing veins, as in cut stone.
      const Vec3 q = p * s.scale;
      const Vec3 warp(Fbm3(q * 1.5f, s.seed, 4), Fbm3(q * 1.5f + Vec3(5.1f), s.seed + 1u, 4),
                      Fbm3(q * 1.5f + Vec3(9.7f), s.seed + 2u, 4));
      const float t1 = glm::dot(q, Vec3(0.8f, 0.5f, 0.3f)) * 2.2f + 1.6f * Fbm3(q * 1.2f + warp * 1.3f, s.seed + 3u, 5);
      const float t2 = glm::dot(q, Vec3(-0.3f, 0.6f, 0.75f)) * 3.5f + 2.0f * Fbm3(q * 2.0f + warp, s.seed + 4u, 5);
      // Peaks where t1 is a whole number and falls off fast: 0.1 away, the twelfth power leaves
      // about 0.01. The threads use a higher power and so come out finer.
      const float vein = std::pow(1.0f - std::abs(std::sin(t1 * kPi)), 12.0f);
      const float thread = 0.6f * std::pow(1.0f - std::abs(std::sin(t2 * kPi)), 30.0f);
      const Rgba body = Mix(s.a, s.b, Smoothstep(-0.4f, 0.4f, Fbm3(q * 1.3f + warp, s.seed + 5u, 4)));
      // The two can add up to 1.6 where they cross, hence the clamp.
      return Mix(body, s.c, Clamp01(vein + thread));
    }
    case BallPattern::Swirl: {
      const AxisCoords ac = AroundAxis(p, s.axis);
      const float twist = 2.5f * s.scale;
      // One turn adds `count` periods, so a whole count makes the arms meet. From pole to pole the
      // twist adds 2.5 periods at scale 1.
      const float phase =
          (float(s.count) * ac.angle + twist * ac.height * kPi) / kTau + 0.25f * Fbm3(p * 1.5f, s.seed, 3);
      const float arm = Band(phase, 0.04f);
      Rgba c = Mix(s.a, s.b, arm);
      const float f = phase - std::floor(phase);
      const float edge = std::min(std::abs(f - 0.25f), std::abs(f - 0.75f));
      return Mix(c, s.c, Smoothstep(0.03f, 0.0f, edge));
    }
    case BallPattern::Stripes: {
      const AxisCoords ac = AroundAxis(p, s.axis);
      const float x = (ac.height + 1.0f) * 0.5f * float(s.count);
      if (s.rainbow) return Hsv(std::floor(x) / float(s.count), 0.75f, 0.95f);
      Rgba c = Mix(s.a, s.b, Band(x, 0.02f));
      const float f = x - std::floor(x);
      const float edge = std::min(std::abs(f - 0.25f), std::abs(f - 0.75f));
      // The line colour's alpha acts as the line's strength: it goes into the weight, and the
      // colour itself is mixed as opaque. Alpha 0 draws no line.
      return Mix(c, WithAlpha(s.c, 1.0f), Smoothstep(0.025f, 0.012f, edge) * s.c.a);
    }
    case BallPattern::Zigzag: {
      const AxisCoords ac = AroundAxis(p, s.axis);
      // fmod keeps the sign of its input, so 100 is added to stay positive for counts up to 100;
      // being even, it does not shift the wave. Each turn gives `count` teeth.
      const float tri = std::abs(std::fmod(ac.angle / kTau * float(s.count * 2) + 100.0f, 2.0f) - 1.0f);
      const float x = (ac.height + 1.0f) * 0.5f * 6.0f * s.scale + tri * 0.6f;
      return Mix(Mix(s.a, s.b, Band(x, 0.02f)), s.c, Band(x * 0.5f + 0.1f, 0.02f) * Band(x, 0.02f) * 0.6f);
    }
    case BallPattern::Helix: {
      const AxisCoords ac = AroundAxis(p, s.axis);
      // The angle's jump is exactly one period, so a single ribbon closes on itself, winding three
      // times from pole to pole at scale 1.
      const float phase = ac.angle / kTau - ac.height * 1.5f * s.scale;
      const float f = phase - std::floor(phase);
      const float d = std::min(f, 1.0f - f);
      Rgba c = Speckle(s.a, p, s.seed, 0.04f);
      c = Mix(c, s.b, Smoothstep(0.1f, 0.08f, d));
      return Mix(c, s.c, Smoothstep(0.025f, 0.015f, std::abs(d - 0.09f)));
    }
    case BallPattern::Sparkle: {
      const Rgba base = Mix(s.a, s.b, Smoothstep(-0.5f, 0.5f, Fbm3(p * 1.3f, s.seed, 3) + p.y * 0.4f));
      return Glitter(base, s.c, p, s.seed + 1u, 24.0f * s.scale);
    }
    case BallPattern::TwoTone: {
      const AxisCoords ac = AroundAxis(p, s.axis);
      // Signed distance-like value: zero is the wavy border, and its sign picks the colour. The
      // line below straddles zero to cover the join.
      const float border = ac.height + 0.18f * std::sin(ac.angle * float(s.count)) + 0.08f * Fbm3(p * 3.0f, s.seed, 3);
      Rgba c = Mix(s.b, s.a, Smoothstep(-0.012f, 0.012f, border));
      return Mix(c, s.c, Smoothstep(0.045f, 0.03f, std::abs(border)));
    }
    case BallPattern::Dots: {
      float d1, d2;
      int index;
      NearestSpread(p, s.count, d1, d2, index);
      // Dividing by the root of the count keeps the covered share steady, about 13% at scale 1
      // while dots do not overlap. For 16 dots the radius is 0.1785. The count must be above zero.
      const float radius = 1.7f / std::sqrt(float(s.count)) * 0.42f * s.scale;
      Rgba c = Speckle(s.a, p, s.seed, 0.03f);
      c = Mix(c, s.b, Smoothstep(radius + 0.008f, radius - 0.008f, d1));
      if (s.c.a > 0.0f) c = Mix(c, WithAlpha(s.c, 1.0f), Smoothstep(0.014f, 0.006f, std::abs(d1 - radius * 0.55f)));
      return c;
    }
    case BallPattern::Nebula: {
      const Vec3 q = p * 1.8f * s.scale;
      const Vec3 warp(Fbm3(q, s.seed, 4), Fbm3(q + Vec3(3.3f), s.seed + 1u, 4), Fbm3(q + Vec3(7.1f), s.seed + 2u, 4));
      const float n1 = Fbm3(q + warp * 2.0f, s.seed + 3u, 5);
      const float n2 = Fbm3(q * 1.7f - warp, s.seed + 4u, 5);
      Rgba c = s.a;
      c = Mix(c, s.b, Smoothstep(-0.05f, 0.45f, n1));
      c = Mix(c, s.c, Smoothstep(0.1f, 0.55f, n2) * 0.8f);
      return Glitter(c, Hex(0xffffff), p, s.seed + 5u, 20.0f);
    }
    case BallPattern::Camo: {
      const Vec3 q = p * 2.2f * s.scale;
      const Vec3 warp(Fbm3(q, s.seed, 3), Fbm3(q + Vec3(4.4f), s.seed + 1u, 3), Fbm3(q + Vec3(8.8f), s.seed + 2u, 3));
      const float n1 = Fbm3(q + warp * 0.8f, s.seed + 3u, 4), n2 = Fbm3(q * 1.3f + warp, s.seed + 4u, 4);
      Rgba c = s.a;
      c = Mix(c, s.b, Smoothstep(-0.02f, 0.02f, n1 - 0.05f));
      c = Mix(c, s.c, Smoothstep(-0.02f, 0.02f, n2 - 0.15f));
      return Speckle(c, p, s.seed + 5u, 0.04f);
    }
    case BallPattern::Planet: {
      const AxisCoords ac = AroundAxis(p, s.axis);
      // The larger y factor makes the turbulence change faster vertically, stretching it into
      // horizontal streaks.
      const float turbulence = Fbm3(p * Vec3(2.0f, 6.0f, 2.0f) * s.scale, s.seed, 5);
      const float x = ac.height * 5.0f + turbulence * 1.4f;
      const float t = 0.5f + 0.5f * std::sin(x * kPi);
      const float t2 = 0.5f + 0.5f * std::sin(x * 2.3f + 1.0f);
      return Mix(Mix(s.a, s.b, t), s.c, t2 * 0.55f);
    }
    case BallPattern::Crackle: {
      const Vec3 q = p * 3.5f * s.scale;
      const Vec3 warp(Fbm3(q, s.seed, 2), Fbm3(q + Vec3(2.2f), s.seed + 1u, 2), Fbm3(q + Vec3(6.6f), s.seed + 2u, 2));
      const Cell cell = Worley3(q + warp * 0.35f, s.seed + 3u);
      const float gap = cell.f2 - cell.f1;
      Rgba c = Mix(s.a, s.b, float(cell.id % 100u) / 100.0f * 0.6f + 0.2f * Smoothstep(0.0f, 0.6f, cell.f1));
      return Mix(c, s.c, Smoothstep(0.09f, 0.01f, gap));
    }
    case BallPattern::Facets: {
      float d1, d2;
      int index;
      NearestSpread(p, s.count, d1, d2, index);
      const float shade = float(Hash(uint32_t(index) + s.seed) % 100u) / 100.0f;
      Rgba c = Mix(s.a, s.b, shade);
      // Both distances are equal on the border between two facets, so a small difference marks the
      // seam.
      return Mix(c, s.c, Smoothstep(0.025f, 0.008f, d2 - d1));
    }
    case BallPattern::TieDye: {
      const AxisCoords ac = AroundAxis(p, s.axis);
      // Rounding can push the height just past 1, where acos would return NaN.
      const float polar = std::acos(std::clamp(ac.height, -1.0f, 1.0f)) / kPi;  // 0 at one pole, 1 at the other
      // Whole turns of hue per turn around the axis keep the colours continuous.
      const float phase = polar * 5.0f * s.scale + ac.angle / kTau * float(s.count) + 0.3f * Fbm3(p * 2.5f, s.seed, 4);
      const float wash = 0.5f + 0.5f * std::sin(phase * kTau);
      return Hsv(phase / float(s.count), 0.65f + 0.25f * wash, 0.92f);
    }
  }
  return s.a;
}

// A drilled hole centred on `centre` (unit vector), `radius` across on the
// sphere, lit from above as the ball rests on the return, where -y faces up
// the screen: the bore is dark, its far wall catches some light, and the
// bevel round the lip is lit, most on the side towards the light.
Rgba DrillHole(const Rgba& surface, const Rgba& body, const Vec3& p, const Vec3& centre, float radius) {
  const Vec3 q = p - centre;
  const float d = glm::length(q);
  constexpr float kBevel = 0.018f, kEdge = 0.005f;  // about a texel and half a texel
  if (d > radius + 2.0f * kBevel) return surface;
  // Removes from the downward direction its part along `centre`, leaving a direction along the
  // surface. A centre on either pole leaves nothing to normalise, so holes must stay off the y
  // axis.
  const Vec3 towardLight = glm::normalize(centre * centre.y - Vec3(0.0f, 1.0f, 0.0f));
  const float v = glm::dot(q, towardLight) / std::max(d, 1e-6f);  // +1 on the lit side of the hole
  const float lipLight = 0.2f + 0.8f * Clamp01(0.5f + 0.5f * v);
  const float bevel = Smoothstep(kBevel, 0.0f, std::abs(d - radius - kBevel * 0.5f));
  const Rgba lit = Mix(surface, Shaded(surface, 1.7f), bevel * lipLight);
  const float wall = Smoothstep(0.5f, 1.0f, d / radius) * Clamp01(0.5f - 0.5f * v);
  const Rgba bore = Scale(body, 0.04f + 0.45f * wall);
  // The bore goes on last and hides the part of the bevel that reaches inside the radius.
  return Mix(lit, bore, Smoothstep(radius + kEdge, radius - kEdge, d));
}

// The grip: two finger holes side by side on the equator, a quarter turn
// from the seam, and the larger thumb hole a span below them (sizes of a
// ball 8.5 inches across).
Rgba DrillGrip(Rgba c, const Rgba& body, const Vec3& p) {
  const Vec3 fingers(0.0f, 0.0f, 1.0f), across(1.0f, 0.0f, 0.0f);
  constexpr float kFingerRadius = 0.095f, kFingerGap = 0.125f, kThumbRadius = 0.118f, kSpan = 1.2f;
  // The gap is each finger's offset from the middle. The centres end up about 0.248 apart, leaving
  // 0.058 between the rims, just enough for two bevels reaching 0.027 each.
  c = DrillHole(c, body, p, glm::normalize(fingers + across * kFingerGap), kFingerRadius);
  c = DrillHole(c, body, p, glm::normalize(fingers - across * kFingerGap), kFingerRadius);
  const Vec3 thumb(0.0f, -std::sin(kSpan), std::cos(kSpan));
  return DrillHole(c, body, p, thumb, kThumbRadius);
}

}  // namespace

Rgba BallSkinColor(const BallSkin& skin, const Vec3& p) {
  Rgba c = Evaluate(skin, p);
  if (skin.drilled) c = DrillGrip(c, skin.a, p);
  // Some patterns use alpha as a blend strength, so it is reset here to keep the ball opaque.
  c.a = 1.0f;
  return c;
}

Canvas PaintBallSkin(const BallSkin& skin) {
  Canvas canvas(kBallSkinWidth, kBallSkinHeight);
  const float w = float(kBallSkinWidth), h = float(kBallSkinHeight);
  canvas.Shade([&](int x, int y, Rgba& out) {
    // Longitude runs once around with x, latitude from +90 (top row) to -90 degrees.
    const float lon = (float(x) + 0.5f) / w * kTau;
    // Sampling pixel centres keeps rows off the exact poles and leaves one ordinary pixel step
    // between the last column and the first.
    const float lat = (0.5f - (float(y) + 0.5f) / h) * kPi;
    const Vec3 p(std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon));
    out = BallSkinColor(skin, p);
  });
  return canvas;
}

// Returns string literals, so callers need not free or copy them. A new pattern needs a case both
// here and in Evaluate, or it falls back to the value after the switch.
const char* BallPatternNameKey(BallPattern pattern) {
  switch (pattern) {
    case BallPattern::Solid: return "BallSolid";
    case BallPattern::Pearl: return "BallPearl";
    case BallPattern::Marble: return "BallMarble";
    case BallPattern::Swirl: return "BallSwirl";
    case BallPattern::Stripes: return "BallStripes";
    case BallPattern::Zigzag: return "BallZigzag";
    case BallPattern::Helix: return "BallHelix";
    case BallPattern::Sparkle: return "BallSparkle";
    case BallPattern::TwoTone: return "BallTwoTone";
    case BallPattern::Dots: return "BallDots";
    case BallPattern::Nebula: return "BallNebula";
    case BallPattern::Camo: return "BallCamo";
    case BallPattern::Planet: return "BallPlanet";
    case BallPattern::Crackle: return "BallCrackle";
    case BallPattern::Facets: return "BallFacets";
    case BallPattern::TieDye: return "BallTieDye";
  }
  return "BallSolid";
}

// Pads to at least two digits: 7 gives "BallSkins/ball07" and 123 gives "BallSkins/ball123". The
// buffer has room for any 32-bit int.
std::string BallSkinPath(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "BallSkins/ball%02d", number);
  return name;
}

}  // namespace assetgen::textures
