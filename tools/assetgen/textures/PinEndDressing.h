#pragma once
// The pin end of every theme: the curtain behind the pit, the kickbacks
// flanking the deck and the pit floor, in the theme's colours and with its
// motif, so the rack stands in the theme's world rather than a black box.
#include "common/Canvas.h"

#include <string>
#include <vector>

namespace assetgen::textures {

inline constexpr int kCurtainWidth = 512, kCurtainHeight = 512;
inline constexpr int kKickbackWidth = 512, kKickbackHeight = 256;
inline constexpr int kPitSize = 256;

// A repeating figure, drawn as coverage 0..1 in one square cell.
enum class Motif { Stars, Waves, Stitches, CandyStripes, Diamonds, SteppedFret, NeonBars, Rings, Snowflakes, Hexes };

struct PinEndStyle {
  std::string theme;  // folder and file prefix, as the theme's other pictures
  Rgba curtainDeep, curtainLight;  // the folds' shadowed and lit sides
  Rgba motif;                      // the figure printed on curtain, kickbacks and pit
  Motif figure = Motif::Stars;
  Rgba kickback, kickbackTrim;     // panel and its capping and edge lines
  Rgba pit, pitFleck;              // pit floor and the flecks in it
  uint32_t seed = 0;

  std::string Path(const std::string& part) const { return theme + "/" + theme + part; }
};

// In theme-number order, 0 to 9.
std::vector<PinEndStyle> AllPinEndStyles();

// The figure's coverage at cell coordinates (0..1 each way).
float MotifCoverage(Motif figure, float u, float v);

Canvas PaintCurtain(const PinEndStyle& style);
Canvas PaintKickback(const PinEndStyle& style);
Canvas PaintPit(const PinEndStyle& style);

}  // namespace assetgen::textures
