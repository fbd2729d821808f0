#include "game/match/LeaveNames.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include <glm/trigonometric.hpp>

#include "game/common/WorldTextKeys.h"

namespace Pindrake {

namespace {

// Each pin's row from the front and its place across the deck in half pin
// spacings, positive toward the bowler's right.
struct Spot {
  int row, across;
};
constexpr std::array<Spot, 10> kSpots{
    {{0, 0}, {1, -1}, {1, 1}, {2, -2}, {2, 0}, {2, 2}, {3, -3}, {3, -1}, {3, 1}, {3, 3}}};

// Pins one ball can take together with no gap between them: side by side,
// touching diagonally, or one straight behind the other (a sleeper).
bool Neighbours(size_t a, size_t b) {
  const int rows = std::abs(kSpots[a].row - kSpots[b].row);
  const int across = std::abs(kSpots[a].across - kSpots[b].across);
  return (rows == 0 && across == 2) || (rows == 1 && across == 1) || (rows == 2 && across == 0);
}

// Every standing pin joins the first through neighbours.
bool OneGroup(const PinRack& standing) {
  PinRack reached, grown;
  for (size_t i = 0; i < standing.size() && reached.none(); ++i)
    if (standing.test(i)) reached.set(i);
  grown = reached;
  while (grown.any()) {
    PinRack next;
    for (size_t a = 0; a < standing.size(); ++a)
      if (grown.test(a))
        for (size_t b = 0; b < standing.size(); ++b)
          if (standing.test(b) && !reached.test(b) && Neighbours(a, b)) next.set(b);
    reached |= next;
    grown = next;
  }
  return reached == standing;
}

// A pin down just ahead of two standing pins (the 3 of the 5-6).
bool DownAheadOfTwo(const PinRack& standing) {
  for (size_t p = 0; p < standing.size(); ++p) {
    if (standing.test(p)) continue;
    int behind = 0;
    for (size_t q = 0; q < standing.size(); ++q)
      behind +=
          standing.test(q) && kSpots[q].row == kSpots[p].row + 1 && std::abs(kSpots[q].across - kSpots[p].across) == 1;
    if (behind == 2) return true;
  }
  return false;
}

struct NamedLeave {
  const char* pins;  // as PinList writes them
  const char* key;
  const char* log;
};

// Leaves bowlers call by name. Mirrored shapes share a name.
constexpr std::array<NamedLeave, 19> kNamedLeaves{{
    {"7-10", WorldTextKeys::leaveSevenTen, "7-10-split"},
    {"4-6-7-10", WorldTextKeys::leaveBigFour, "big-four"},
    {"4-6-7-9-10", WorldTextKeys::leaveGreekChurch, "greek-church"},
    {"4-6-7-8-10", WorldTextKeys::leaveGreekChurch, "greek-church"},
    {"1-2-10", WorldTextKeys::leaveWashout, "washout"},
    {"1-2-4-10", WorldTextKeys::leaveWashout, "washout"},
    {"1-3-7", WorldTextKeys::leaveWashout, "washout"},
    {"1-3-6-7", WorldTextKeys::leaveWashout, "washout"},
    {"2-4-5-8", WorldTextKeys::leaveBucket, "bucket"},
    {"3-5-6-9", WorldTextKeys::leaveBucket, "bucket"},
    {"2-7", WorldTextKeys::leaveBabySplit, "baby-split"},
    {"3-10", WorldTextKeys::leaveBabySplit, "baby-split"},
    {"5-7-10", WorldTextKeys::leaveLily, "lily"},
    {"2-7-10", WorldTextKeys::leaveChristmasTree, "christmas-tree"},
    {"3-7-10", WorldTextKeys::leaveChristmasTree, "christmas-tree"},
    {"1-2-4-7", WorldTextKeys::leavePicketFence, "picket-fence"},
    {"1-3-6-10", WorldTextKeys::leavePicketFence, "picket-fence"},
    {"2-8", WorldTextKeys::leaveSleeper, "sleeper"},
    {"3-9", WorldTextKeys::leaveSleeper, "sleeper"},
}};

constexpr float kBoardsPerUnit = 39.0f / 48.0f;  // 39 boards across the 48-unit lane

}  // namespace

namespace {
template <class Numbers>
PinRack PinsOf(const Numbers& numbers) {
  PinRack set;
  for (int n : numbers)
    if (n >= 1 && n <= 10) set.set(static_cast<size_t>(n - 1));
  return set;
}
}  // namespace

PinRack Pins(std::initializer_list<int> numbers) { return PinsOf(numbers); }
PinRack Pins(const std::vector<int>& numbers) { return PinsOf(numbers); }

std::string PinList(const PinRack& pins) {
  std::string list;
  for (size_t i = 0; i < pins.size(); ++i) {
    if (!pins.test(i)) continue;
    if (!list.empty()) list += '-';
    list += std::to_string(i + 1);
  }
  return list;
}

bool IsSplit(const PinRack& standing) {
  if (standing.test(0) || standing.count() < 2) return false;
  return !OneGroup(standing) || DownAheadOfTwo(standing);
}

PinContact PinContactFromWorld(int firstPin, float offsetTowardLeft, float headingTowardLeftDegrees) {
  PinContact c;
  c.firstPin = firstPin;
  c.offsetBoards = -offsetTowardLeft * kBoardsPerUnit;
  c.headingRight = -std::sin(glm::radians(headingTowardLeftDegrees));
  return c;
}

LeaveName NameLeave(const PinRack& standing) {
  const std::string pins = PinList(standing);
  if (standing.none()) return {"", "", "none"};
  if (standing.all()) return {"", "", "pins:all"};
  for (const NamedLeave& n : kNamedLeaves)
    if (pins == n.pins) return {n.key, "", std::string(n.log) + ":" + pins};
  if (standing.count() == 1) return {WorldTextKeys::leaveSinglePin, "", "single-pin:" + pins};
  if (IsSplit(standing)) return {WorldTextKeys::leaveSplit, pins, "split:" + pins};
  return {WorldTextKeys::leavePins, pins, "pins:" + pins};
}

LeaveName NameStrike(const PinContact& c) {
  if (c.firstPin == 1 && std::abs(c.offsetBoards) < kHighFlushBoards)
    return {WorldTextKeys::strikeHighFlush, "", "strike:high-flush"};
  // The side of the head pin the ball took.
  int hitSide = 0;
  if (c.firstPin == 3 || (c.firstPin == 1 && c.offsetBoards > 0.0f)) hitSide = 1;
  if (c.firstPin == 2 || (c.firstPin == 1 && c.offsetBoards < 0.0f)) hitSide = -1;
  if (hitSide == 0) return {"", "", "strike"};
  // A ball from the right moves left as it enters; a straight one owns either pocket.
  constexpr float kStraight = 0.005f;  // about a third of a degree
  const int fromSide = c.headingRight < -kStraight ? 1 : c.headingRight > kStraight ? -1 : hitSide;
  if (hitSide == fromSide) return {WorldTextKeys::strikePocket, "", "strike:pocket"};
  return {WorldTextKeys::strikeBrooklyn, "", "strike:brooklyn"};
}

std::string LeaveLogName(const PinRack& standingBefore, const PinRack& standingAfter) {
  if (standingAfter.none()) return standingBefore.all() ? "strike" : "none";
  if (standingBefore.all()) return NameLeave(standingAfter).log;
  return "open:" + PinList(standingAfter);
}

}  // namespace Pindrake
