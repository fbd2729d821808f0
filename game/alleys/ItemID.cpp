/*
 * Skips to the first digit and builds the value from there, so "level_03" gives 3 and "ball" gives
 * -1.
 */
#include "game/alleys/ItemID.h"

#include <cctype>

namespace Pindrake {

int ItemID::NumberIn(const std::string& name) {
  size_t k = 0;
  while (k < name.size() && !std::isdigit(static_cast<unsigned char>(name[k]))) ++k;
  if (k == name.size()) return -1;
  int value = 0;
  for (; k < name.size() && std::isdigit(static_cast<unsigned char>(name[k])); ++k)
    value = value * 10 + (name[k] - '0');
  return value;
}

}  // namespace Pindrake
