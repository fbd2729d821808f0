/*
 * Lists the tags and builds the picture paths in one shared order, so an index into one fits the
 * other.
 */
#include "game/alleys/PinEndDressing.h"

namespace Pindrake {

const std::array<const char*, 3>& PinEndDressing::Tags() {
  static const std::array<const char*, 3> tags{curtainTag, kickbackTag, pitTag};
  return tags;
}

PinEndDressing::Paths PinEndDressing::ResourcePaths(const std::string& themePrefix) {
  return {themePrefix + "Curtain", themePrefix + "Kickback", themePrefix + "Pit"};
}

}  // namespace Pindrake
