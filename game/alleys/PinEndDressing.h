#pragma once
#include <array>
#include <string>

namespace Pindrake {

// The pin end's dressing: the curtain behind the pit, the kickbacks beside
// the deck and the pit floor, tagged so the alley theme reaches them. Each
// theme brings its own pictures for them, next to its lane and scenery.
struct PinEndDressing {
  static constexpr const char* curtainTag = "AlleyCurtain";
  static constexpr const char* kickbackTag = "AlleyKickback";
  static constexpr const char* pitTag = "AlleyPit";
  using Paths = std::array<std::string, 3>;

  // Curtain, kickback and pit, in that order.
  static const std::array<const char*, 3>& Tags();
  // The pictures for those tags under a theme's prefix ("Snow/Snow" gives "Snow/SnowCurtain"...).
  static Paths ResourcePaths(const std::string& themePrefix);
};

}  // namespace Pindrake
