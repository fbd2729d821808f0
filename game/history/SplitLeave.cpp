#include "game/history/SplitLeave.h"

#include <array>
#include <bit>
#include <cstdlib>

namespace Pindrake {

namespace {
struct Spot {
  int row, column;  // column in half pin spacings, the bowler's left negative
};
constexpr std::array<Spot, 10> kSpots = {
    {{0, 0}, {1, -1}, {1, 1}, {2, -2}, {2, 0}, {2, 2}, {3, -3}, {3, -1}, {3, 1}, {3, 3}}};

// Neighbours in the rack, and a pin straight behind another ("double wood"):
// pins one ball can take together without a gap between them.
bool Touching(const Spot& a, const Spot& b) {
  const int rows = std::abs(a.row - b.row), columns = std::abs(a.column - b.column);
  return (rows == 0 && columns == 2) || (rows == 1 && columns == 1) || (rows == 2 && columns == 0);
}

bool Connected(PinSet standing) {
  const PinSet first = PinSet(standing & -standing);
  PinSet reached = first, grown = first;
  while (grown) {
    PinSet next = 0;
    for (int a = 0; a < 10; ++a) {
      if (!(grown & (1u << a))) continue;
      for (int b = 0; b < 10; ++b)
        if ((standing & (1u << b)) && !(reached & (1u << b)) && Touching(kSpots[a], kSpots[b])) next |= PinSet(1u << b);
    }
    reached |= next;
    grown = next;
  }
  return reached == standing;
}

bool DownAheadOfTwo(PinSet standing) {
  for (int p = 0; p < 10; ++p) {
    if (standing & (1u << p)) continue;
    int behind = 0;
    for (int q = 0; q < 10; ++q)
      if ((standing & (1u << q)) && kSpots[q].row == kSpots[p].row + 1 &&
          std::abs(kSpots[q].column - kSpots[p].column) == 1)
        ++behind;
    if (behind == 2) return true;
  }
  return false;
}
}  // namespace

bool IsSplitLeave(PinSet standing) {
  standing &= kFullRack;
  if ((standing & PinBit(1)) || std::popcount(unsigned(standing)) < 2) return false;
  return !Connected(standing) || DownAheadOfTwo(standing);
}

}  // namespace Pindrake
