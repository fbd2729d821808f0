/*
 * Checks how standing pins and a ball's first contact become names, each made of a world text key,
 * an argument and a log string. Tables of cases write leaves as dash-separated pin numbers, which
 * FromList turns into a PinRack, or give a PinContact by hand, and compare what the naming
 * functions return. One test walks the rack's bit patterns to match keys against the known world
 * texts. The last test bowls seeded throws in lanelab and puts the measured contact and standing
 * pins through the same functions, so its expected names depend on a seed giving the same outcome
 * on each run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/common/WorldTextKeys.h"
#include "game/match/LeaveNames.h"
#include "tools/lanelab/LaneLab.h"

namespace Pindrake {
namespace {

// Pin n is held at bit n - 1, so "7-10" sets bits 6 and 9. An empty list gives an empty rack and a
// repeated number changes nothing. Each piece has to start with a number from 1 to 10, since
// std::stoi throws on text without one.
PinRack FromList(const std::string& list) {
  PinRack set;
  size_t at = 0;
  while (at < list.size()) {
    const size_t end = list.find('-', at);
    // For the last number end is npos, which makes the length passed to substr huge; substr cuts
    // it at the end of the string.
    set.set(static_cast<size_t>(std::stoi(list.substr(at, end - at)) - 1));
    // Has to come before the step below: npos + 1 wraps to 0, and the loop would start again at
    // the first pin without ever ending.
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return set;
}

struct SplitCase {
  const char* leave;
  bool split;
};

TEST(LeaveNames, SplitsByTheTenPinRule) {
  const std::vector<SplitCase> cases{// A pin down between standing pins.
                                     {"7-10", true},
                                     {"4-6", true},
                                     {"5-7", true},
                                     {"3-10", true},
                                     {"2-7", true},
                                     {"4-7-10", true},
                                     {"7-9", true},
                                     {"8-10", true},
                                     {"2-10", true},
                                     {"4-9", true},
                                     {"6-7-10", true},
                                     {"4-6-7-10", true},
                                     {"4-6-7-9-10", true},
                                     {"5-7-10", true},
                                     {"2-4-5-8-10", true},
                                     {"3-7", true},
                                     // A pin down just ahead of two of them, even where a pin behind joins them.
                                     {"5-6", true},
                                     {"4-5-8", true},
                                     {"5-6-9", true},
                                     {"4-5", true},
                                     {"7-8", true},
                                     {"9-10", true},
                                     {"8-9", true},
                                     // Neighbours: touching, or one straight behind the other.
                                     {"6-10", false},
                                     {"2-8", false},
                                     {"3-9", false},
                                     {"3-6-10", false},
                                     {"2-4-7", false},
                                     {"2-4-5-8", false},
                                     {"3-5-6-9", false},
                                     {"5-8-9", false},
                                     {"2-5", false},
                                     {"5-9", false},
                                     // One pin is never a split; nor is anything with the head pin up.
                                     {"10", false},
                                     {"7", false},
                                     {"5", false},
                                     {"1-2-10", false},
                                     {"1-7-10", false},
                                     {"1-2-4-10", false},
                                     // Nothing standing.
                                     {"", false}};
  for (const SplitCase& c : cases) {
    // The empty leave goes round the parser, though FromList would return the same empty rack for
    // it.
    const PinRack standing = c.leave[0] ? FromList(c.leave) : PinRack();
    // The leave is printed because every row fails on this same line, and EXPECT rather than
    // ASSERT lets the remaining rows run.
    EXPECT_EQ(IsSplit(standing), c.split) << c.leave;
  }
}

// The expected parts of one LeaveName. In the rows below the argument carries the pin list only
// for the general split and pins texts; a leave with a name of its own has an empty argument, yet
// its pins still appear in the log after the colon.
struct NameCase {
  const char* leave;
  const char* key;
  const char* argument;
  const char* log;
};

TEST(LeaveNames, NamesLeavesAsBowlersCallThem) {
  const std::vector<NameCase> cases{{"7-10", WorldTextKeys::leaveSevenTen, "", "7-10-split:7-10"},
                                    {"4-6-7-10", WorldTextKeys::leaveBigFour, "", "big-four:4-6-7-10"},
                                    {"4-6-7-9-10", WorldTextKeys::leaveGreekChurch, "", "greek-church:4-6-7-9-10"},
                                    {"4-6-7-8-10", WorldTextKeys::leaveGreekChurch, "", "greek-church:4-6-7-8-10"},
                                    {"1-2-10", WorldTextKeys::leaveWashout, "", "washout:1-2-10"},
                                    {"1-2-4-10", WorldTextKeys::leaveWashout, "", "washout:1-2-4-10"},
                                    {"1-3-7", WorldTextKeys::leaveWashout, "", "washout:1-3-7"},
                                    {"1-3-6-7", WorldTextKeys::leaveWashout, "", "washout:1-3-6-7"},
                                    {"2-4-5-8", WorldTextKeys::leaveBucket, "", "bucket:2-4-5-8"},
                                    {"3-5-6-9", WorldTextKeys::leaveBucket, "", "bucket:3-5-6-9"},
                                    {"2-7", WorldTextKeys::leaveBabySplit, "", "baby-split:2-7"},
                                    {"3-10", WorldTextKeys::leaveBabySplit, "", "baby-split:3-10"},
                                    {"5-7-10", WorldTextKeys::leaveLily, "", "lily:5-7-10"},
                                    {"3-7-10", WorldTextKeys::leaveChristmasTree, "", "christmas-tree:3-7-10"},
                                    {"1-2-4-7", WorldTextKeys::leavePicketFence, "", "picket-fence:1-2-4-7"},
                                    {"3-9", WorldTextKeys::leaveSleeper, "", "sleeper:3-9"},
                                    {"10", WorldTextKeys::leaveSinglePin, "", "single-pin:10"},
                                    {"5", WorldTextKeys::leaveSinglePin, "", "single-pin:5"},
                                    // Splits without a name of their own, and other leaves, by their pins.
                                    {"4-9", WorldTextKeys::leaveSplit, "4-9", "split:4-9"},
                                    {"5-6", WorldTextKeys::leaveSplit, "5-6", "split:5-6"},
                                    {"3-6-10", WorldTextKeys::leavePins, "3-6-10", "pins:3-6-10"},
                                    {"1-2-4", WorldTextKeys::leavePins, "1-2-4", "pins:1-2-4"},
                                    // A ball that took nothing shows nothing.
                                    {"1-2-3-4-5-6-7-8-9-10", "", "", "pins:all"}};
  for (const NameCase& c : cases) {
    const LeaveName name = NameLeave(FromList(c.leave));
    EXPECT_EQ(name.key, c.key) << c.leave;
    EXPECT_EQ(name.argument, c.argument) << c.leave;
    EXPECT_EQ(name.log, c.log) << c.leave;
  }
}

TEST(LeaveNames, EveryShownKeyIsAWorldText) {
  std::vector<PinRack> leaves;
  // Runs from 1 to 1022, leaving out the two ends: 0 has no pin standing, and 1023 is the full
  // rack, whose key is empty and would fail the check below.
  for (unsigned bits = 1; bits < (1u << 10) - 1; ++bits) leaves.emplace_back(bits);
  for (const PinRack& leave : leaves) {
    const std::string key = NameLeave(leave).key;
    ASSERT_FALSE(key.empty()) << PinList(leave);
    bool known = false;
    // Since key is a std::string, == compares the characters and not the addresses of the two
    // strings.
    for (const char* k : WorldTextKeys::names) known = known || key == k;
    EXPECT_TRUE(known) << key;
  }
}

struct StrikeCase {
  PinContact contact;
  const char* log;
};

TEST(LeaveNames, NamesStrikesByWhereTheBallMetThePins) {
  // In radians, negative toward the bowler's left, so a ball coming from the right has a negative
  // heading: 0.07 * 180 / pi is about 4.0.
  const float fromRight = -0.07f, fromLeft = 0.07f;  // a hook's heading at entry, about 4 degrees
  // Offsets are in boards, positive to the right of the head pin. Where offset and heading have
  // opposite signs the ball came in from the side it hit, a pocket (2.5 with -0.07); with equal
  // signs it crossed over, a brooklyn (-2.5 with -0.07). Offsets as small as 0.4 or -1.0 are high
  // flush in either case.
  const std::vector<StrikeCase> cases{{{1, 2.5f, fromRight}, "strike:pocket"},     // the 1-3 pocket, from the right
                                      {{3, 5.5f, fromRight}, "strike:pocket"},     // light, still the pocket
                                      {{1, -2.5f, fromLeft}, "strike:pocket"},     // the 1-2 pocket, from the left
                                      {{1, -2.5f, fromRight}, "strike:brooklyn"},  // crossed over to the 1-2
                                      {{2, -5.0f, fromRight}, "strike:brooklyn"},
                                      {{1, 2.5f, fromLeft}, "strike:brooklyn"},
                                      {{1, 0.4f, fromRight}, "strike:high-flush"},  // nearly head-on
                                      {{1, -1.0f, fromLeft}, "strike:high-flush"},
                                      {{1, 2.5f, 0.0f}, "strike:pocket"},  // a straight ball owns either pocket
                                      {{1, -2.5f, 0.0f}, "strike:pocket"},
                                      {{0, 0.0f, 0.0f}, "strike"},  // no contact recorded
                                      {{6, 8.0f, fromRight}, "strike"}};
  for (const StrikeCase& c : cases) {
    const LeaveName name = NameStrike(c.contact);
    EXPECT_EQ(name.log, c.log) << c.contact.firstPin << " " << c.contact.offsetBoards << " " << c.contact.headingRight;
    // Checked in both directions: a bare "strike" must have no key, and a strike with a named
    // contact must have one.
    EXPECT_EQ(name.key.empty(), std::string(c.log) == "strike");
  }
}

TEST(LeaveNames, ContactFromTheWorldCountsTowardTheBowlersRight) {
  // The world counts toward the bowler's left: a ball 3 units to the right of
  // the head pin, heading 4 degrees to the left, came from the right into the 1-3.
  const PinContact c = PinContactFromWorld(1, -3.0f, 4.0f);
  // 39 boards span 48 world units, so 3 units become 2.4375 boards, and the sign flips from -3 to
  // positive.
  EXPECT_NEAR(c.offsetBoards, 3.0f * 39.0f / 48.0f, 1e-4f);
  // 4 degrees * pi / 180 is 0.0698, negated because the world counts the other way.
  EXPECT_NEAR(c.headingRight, -0.0698f, 1e-3f);
  EXPECT_EQ(NameStrike(c).log, "strike:pocket");
  // Same heading with the offset mirrored: the ball from the right now meets the left side of the
  // head pin.
  EXPECT_EQ(NameStrike(PinContactFromWorld(1, 3.0f, 4.0f)).log, "strike:brooklyn");
  EXPECT_EQ(Pins(std::vector<int>{7, 10}), Pins({7, 10}));
}

TEST(LeaveNames, LogNameOfEachBall) {
  const PinRack full = PinRack().set();
  // The first rack is what stood before the ball, the second what stands after it. An empty second
  // rack is a strike only from a full one; from 7-10 it is "none". Pins left from a full rack get
  // their leave name, while pins left from a partial rack are logged as open.
  EXPECT_EQ(LeaveLogName(full, PinRack()), "strike");
  EXPECT_EQ(LeaveLogName(FromList("7-10"), PinRack()), "none");
  EXPECT_EQ(LeaveLogName(full, FromList("7-10")), "7-10-split:7-10");
  EXPECT_EQ(LeaveLogName(FromList("7-10"), FromList("10")), "open:10");
}

// Seeded balls through the real lane and rack: the name comes from the first
// contact the ball's own meter measured, and the leave from the pins left up.
TEST(LeaveNames, NamesTheStrikesAndLeavesOfRecordedThrows) {
  // One log field serves both outcomes: the strike's name if all pins fell, otherwise the leave's.
  struct Case {
    const char* what;
    lanelab::Throw line;
    unsigned seed;
    const char* log;
  };
  const Case cases[] = {
      {"a hook from the right into the 1-3", {0.0f, 12.0f, SwipeDirection::LeftToRight}, 1, "strike:pocket"},
      {"a hook from the left into the 1-2", {0.0f, -12.0f, SwipeDirection::RightToLeft}, 1, "strike:pocket"},
      {"a hook from the right crossing to the 1-2", {6.0f, 12.0f, SwipeDirection::LeftToRight}, 1, "strike:brooklyn"},
      {"a hook from the left crossing to the 1-3", {-6.0f, -9.0f, SwipeDirection::RightToLeft}, 1, "strike:brooklyn"},
      {"a straight ball on the nose", {0.0f, 0.0f, SwipeDirection::Straight}, 5, "strike:high-flush"},
      {"a straight ball into the 1-3", {-4.0f, 0.0f, SwipeDirection::Straight}, 1, "strike:pocket"},
      {"a hook a little high on the head pin", {3.0f, 6.0f, SwipeDirection::LeftToRight}, 1, "baby-split:3-10"},
      {"a straight ball a little left", {2.0f, 0.0f, SwipeDirection::Straight}, 1, "pins:6-9-10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const lanelab::Outcome ball = lanelab::Bowl(c.line, c.seed);
    // An ASSERT, because the contact is read below; a throw that touched no pin ends the whole
    // test here.
    ASSERT_TRUE(ball.shot.contact.happened());
    const FirstContact& hit = ball.shot.contact;
    const PinRack standing = Pins(ball.standing);
    if (standing.none()) {
      // The meter's values are in world units and degrees, so they go through PinContactFromWorld
      // before naming.
      EXPECT_EQ(NameStrike(PinContactFromWorld(hit.pin, hit.offsetFromHeadPin, hit.heading)).log, c.log)
          << "pin " << hit.pin << ", " << hit.offsetFromHeadPin << " units off, heading " << hit.heading;
    } else {
      EXPECT_EQ(NameLeave(standing).log, c.log);
    }
    // LeaveLogName sees only racks, not the contact, so "strike:pocket" is expected here as plain
    // "strike", while a leave such as "pins:6-9-10" must match in full.
    EXPECT_EQ(LeaveLogName(PinRack().set(), standing), std::string(c.log).starts_with("strike") ? "strike" : c.log);
  }
}

}  // namespace
}  // namespace Pindrake
