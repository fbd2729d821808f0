#include "PinEndDressing.h"

#include <algorithm>
#include <cmath>

#include "Noise.h"
#include "SceneryKit.h"

namespace assetgen::textures {

namespace {

// Coverage of a stroke of half width `w` around distance `d` from a line, anti-aliased over `aa` cell units.
float Stroke(float d, float w, float aa = 0.02f) { return Smoothstep(w + aa, w - aa, std::abs(d)); }
float Inside(float d, float aa = 0.02f) { return Smoothstep(aa, -aa, d); }

// The figure repeated over a picture, `cell` pixels square, rows offset by half a cell.
float Pattern(Motif figure, float px, float py, float cell) {
  const float row = std::floor(py / cell);
  const float u = px / cell + 0.5f * std::fmod(row, 2.0f);
  return MotifCoverage(figure, u - std::floor(u), py / cell - row);
}

}  // namespace

float MotifCoverage(Motif figure, float u, float v) {
  const Vec2 p(u - 0.5f, v - 0.5f);
  const float r = glm::length(p);
  const float a = std::atan2(p.y, p.x);
  switch (figure) {
    case Motif::Stars: return Inside(SdPolygon(p, StarPoints(Vec2(0.0f), 0.34f, 0.14f, 5, -kPi / 2)));
    case Motif::Waves: return Stroke(p.y - 0.16f * std::sin(u * kTau), 0.06f);
    case Motif::Stitches: {
      const float dash = Smoothstep(0.32f, 0.28f, std::abs(std::fmod(u * 4.0f, 1.0f) - 0.5f));
      return std::max(Stroke(p.y, 0.035f) * dash, Stroke(std::abs(p.x) - 0.42f, 0.03f));
    }
    case Motif::CandyStripes: return Stroke(std::fmod(u + v + 10.0f, 0.5f) - 0.25f, 0.09f);
    case Motif::Diamonds: return std::max(Inside(std::abs(p.x) + std::abs(p.y) * 0.7f - 0.26f),
                                          Stroke(std::abs(p.x) + std::abs(p.y) * 0.7f - 0.38f, 0.025f));
    case Motif::SteppedFret: {
      // A stepped pyramid of four terraces on the lower part of the cell, a temple on the cloth.
      const float rise = (0.8f - v) / 0.5f;
      const float terrace = std::floor(std::clamp(rise, 0.0f, 0.999f) * 4.0f) / 4.0f;
      const float halfWidth = 0.34f * (1.0f - 0.8f * terrace);
      return Inside(std::abs(p.x) - halfWidth) * Inside(-rise) * Inside(rise - 1.0f);
    }
    case Motif::NeonBars: return std::max(Stroke(p.y - 0.2f, 0.03f), Stroke(p.y + 0.2f, 0.03f)) +
                                 Stroke(p.y, 0.05f) * Smoothstep(0.22f, 0.18f, std::abs(p.x));
    case Motif::Rings: return std::max(Stroke(r - 0.3f, 0.03f), Stroke(r - 0.16f, 0.02f)) +
                              Stroke(r - 0.3f, 0.09f) * Stroke(std::sin(a * 6.0f) * 0.3f, 0.06f);
    case Motif::Snowflakes: {
      const float arm = std::abs(std::sin(a * 3.0f)) * r;  // distance from the nearest of six arms
      return Stroke(arm, 0.025f) * Smoothstep(0.36f, 0.32f, r) + Stroke(r - 0.2f, 0.02f) * Stroke(arm, 0.09f);
    }
    case Motif::Hexes: {
      const float hex = std::max(std::abs(p.x) * 0.866f + std::abs(p.y) * 0.5f, std::abs(p.y));
      return Stroke(hex - 0.3f, 0.03f) + Inside(r - 0.07f);
    }
  }
  return 0.0f;
}

Canvas PaintCurtain(const PinEndStyle& s) {
  Canvas c(kCurtainWidth, kCurtainHeight);
  const float w = float(c.Width()), h = float(c.Height());
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    // Heavy folds, wavering a little as they fall, darker low down where the pit swallows light.
    const float sway = 0.6f * TiledFbm(px, py, w, h, 0.006f, 0.004f, s.seed + 1u, 2);
    const float fold = 0.5f + 0.5f * std::sin(px / w * kTau * 10.0f + sway);
    const float fall = 0.6f + 0.4f * (1.0f - py / h);
    Rgba cloth = Mix(s.curtainDeep, s.curtainLight, fold * fold);
    cloth = Scale(cloth, fall * (1.0f + 0.05f * TiledFbm(px, py, w, h, 0.15f, 0.04f, s.seed + 2u, 2)));
    // The theme's figure woven in, shaded with the folds.
    const float figure = Clamp01(Pattern(s.figure, px + 8.0f * sway, py, 64.0f));
    out = Mix(cloth, Scale(s.motif, 0.55f + 0.45f * fold), 0.55f * figure * fall);
    // A trim band along the hem.
    if (py > h - 28.0f) out = Mix(out, s.kickbackTrim, 0.85f * Smoothstep(h - 28.0f, h - 24.0f, py));
  });
  return c;
}

Canvas PaintKickback(const PinEndStyle& s) {
  Canvas c(kKickbackWidth, kKickbackHeight);
  const float w = float(c.Width()), h = float(c.Height());
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    // A lacquered panel, brighter near the top where the lights catch it.
    const float grain = WoodGrain(py, px, h, w, s.seed + 11u);
    out = Scale(s.kickback, (0.75f + 0.35f * (1.0f - py / h)) * (1.0f + 0.06f * grain));
    // A band of the theme's figure between two trim lines at the deck's height.
    const float band0 = h * 0.5f, band1 = h * 0.66f;
    if (py > band0 && py < band1) {
      const float cell = band1 - band0;
      const float figure = Clamp01(MotifCoverage(s.figure, std::fmod(px / cell, 1.0f), (py - band0) / cell));
      out = Mix(out, s.motif, 0.8f * figure);
    }
    const float line = std::max(Smoothstep(3.0f, 1.0f, std::abs(py - band0)), Smoothstep(3.0f, 1.0f, std::abs(py - band1)));
    out = Mix(out, s.kickbackTrim, line);
    if (py < 10.0f) out = s.kickbackTrim;  // capping along the top
    if (py > h - 12.0f) out = Scale(out, 0.6f);
  });
  return c;
}

Canvas PaintPit(const PinEndStyle& s) {
  Canvas c(kPitSize, kPitSize);
  const float w = float(c.Width()), h = float(c.Height());
  c.Shade([&](int x, int y, Rgba& out) {
    const float px = float(x) + 0.5f, py = float(y) + 0.5f;
    // Pit cushion: a dark mat with flecks of the theme's colour and its figure pressed in.
    const float n = TiledFbm(px, py, w, h, 0.05f, 0.05f, s.seed + 21u, 3);
    out = Scale(s.pit, 0.85f + 0.3f * n);
    if (Hash01(x, y, 0, s.seed + 22u) > 0.93f) out = Mix(out, s.pitFleck, 0.6f);
    out = Mix(out, s.pitFleck, 0.3f * Clamp01(Pattern(s.figure, px, py, 64.0f)));
  });
  return c;
}

}  // namespace assetgen::textures
