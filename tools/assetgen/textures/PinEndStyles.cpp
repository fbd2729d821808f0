// Colours and figures of each theme's pin end, taken from its lane, gutter and scenery.
#include "PinEndDressing.h"

namespace assetgen::textures {

std::vector<PinEndStyle> AllPinEndStyles() {
  // Takes the colours as 0xRRGGBB literals in the order the table's columns use, so a row stays
  // one line and the Hex conversions sit in one place.
  auto style = [](const char* theme, uint32_t deep, uint32_t light, uint32_t motif, Motif figure, uint32_t kickback,
                  uint32_t trim, uint32_t pit, uint32_t fleck, uint32_t seed) {
    // Filled by position, so this order must match the member order of PinEndStyle. Most members
    // are Rgba, and swapping two of them would still compile and just exchange colours.
    return PinEndStyle{theme, Hex(deep), Hex(light), Hex(motif), figure, Hex(kickback), Hex(trim), Hex(pit), Hex(fleck),
                       seed};
  };
  // Seeds stand 100 apart while the painters add at most 22, so themes don't pass each other's
  // seeds to the noise: Classic's pit flecks use 3122, Neptune's curtain starts at 3201.
  return {
      style("Classic", 0x3a0d14, 0x7a1f2b, 0xe8b84a, Motif::Stars, 0x3b2a20, 0xc9a15a, 0x1c1012, 0x8a2a34, 3100u),
      style("Neptune", 0x062a44, 0x12618a, 0x7fe0e8, Motif::Waves, 0x0b3550, 0x5fc4d6, 0x061a26, 0x2b8fa8, 3200u),
      style("Craft", 0x3d2a18, 0x8a6a3e, 0xf0d9a8, Motif::Stitches, 0x5a3d22, 0xe0c080, 0x221810, 0x9a7040, 3300u),
      style("Sweet", 0x7a2452, 0xe878b0, 0xfff3f8, Motif::CandyStripes, 0x8e3a6a, 0xffd0e6, 0x3a1228, 0xf5a0c8, 3400u),
      style("Throne", 0x2a0a3a, 0x5e2080, 0xf2c85a, Motif::Diamonds, 0x2c1a10, 0xe0b040, 0x140a18, 0x8a5aa8, 3500u),
      style("MayanTemple", 0x2e3a1c, 0x6a7a3a, 0xe8c878, Motif::SteppedFret, 0x5a4a30, 0xc8a860, 0x1a1c10, 0x7a8a4a, 3600u),
      style("NightCity", 0x0a0a1e, 0x24245a, 0x40f0ff, Motif::NeonBars, 0x12122a, 0xff3fb0, 0x08080f, 0x3a3aff, 3700u),
      style("TheGate", 0x1a1030, 0x443070, 0x9ad0ff, Motif::Rings, 0x262a36, 0x8ab0e0, 0x0e0c18, 0x5a6aa0, 3800u),
      style("Snow", 0x1e3e62, 0x4a7aa8, 0xf4faff, Motif::Snowflakes, 0x2c4a6c, 0xdceeff, 0x142a44, 0x8ab8e0, 3900u),
      style("Invasion", 0x0a1e12, 0x1a4a2a, 0x7aff6a, Motif::Hexes, 0x1a2426, 0x6affb0, 0x081410, 0x3aa860, 4000u),
  };
}

}  // namespace assetgen::textures
