#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/Random.h"
#include "game/opponents/AIProfileData.h"
#include "game/opponents/AIShot.h"
#include "game/throw/PinGeometry.h"

using namespace Pindrake;
using nlohmann::json;

namespace {

AIProfileData Description(bool left, bool right, ProfileRange amount, bool curve = false, ProfileRange miss = {0, 0}) {
  AIProfileData data;
  data.Initialise({{"degreesMissVariance", {miss[0], miss[1]}},
                   {"move", {{"isEnabled", true}, {"left", left}, {"right", right}, {"moveAmount", {amount[0], amount[1]}}}},
                   {"curve", {{"isEnabled", curve}, {"left", true}, {"right", true}, {"curveThreshold", 3}}}});
  return data;
}

const std::vector<int> kFullRack = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
// Pin 7 stands on the bowler's left (+x), pin 10 on the right.
constexpr float kPin7X = 1.5f * kPinSpacing;

}  // namespace

TEST(ComputerBowler, TargetIsTheLowestStandingPinAndOnlyAPartRackIsASecondThrow) {
  struct Case {
    std::vector<int> standing;
    bool firstShotTaken;
    int pin;
    bool second;
  };
  const Case cases[] = {
      {kFullRack, false, 1, false},  // first ball of a frame
      {kFullRack, true, 1, false},   // tenth-frame bonus ball on a re-stood rack, or after missing all ten
      {{7, 10}, true, 7, true},
      {{3, 6, 9}, true, 3, true},
      {{10}, false, 10, false},      // a part rack the opponent did not leave itself
  };
  for (const auto& c : cases) {
    const auto choice = AIShot::PickShotType(c.standing, c.firstShotTaken);
    EXPECT_EQ(choice.targetPin, c.pin) << c.standing.size();
    EXPECT_EQ(choice.secondThrow, c.second) << c.standing.size();
  }
}

TEST(ComputerBowler, AFullRackStepsEitherWayOrOnlyTheAllowedWay) {
  engine::Random random(7);
  const auto both = Description(true, true, {2.0f, 4.0f});
  const auto leftOnly = Description(true, false, {2.0f, 4.0f});
  const auto rightOnly = Description(false, true, {2.0f, 4.0f});
  int lefts = 0, rights = 0;
  for (int i = 0; i < 200; ++i) {
    const auto step = AIShot::MoveTo(both, 0, 0.0f, random);  // pin 1, in the middle
    EXPECT_GE(std::abs(step.applied), 2.0f);
    EXPECT_LE(std::abs(step.applied), 4.0f);
    (step.applied > 0 ? lefts : rights)++;
    const float left = AIShot::MoveTo(leftOnly, 0, 0.0f, random).applied;
    EXPECT_TRUE(left >= 2.0f && left <= 4.0f) << left;
    const float right = AIShot::MoveTo(rightOnly, 0, 0.0f, random).applied;
    EXPECT_TRUE(right >= -4.0f && right <= -2.0f) << right;
  }
  EXPECT_GT(lefts, 60);
  EXPECT_GT(rights, 60);
  // The same seed, the same steps: a seeded game replays.
  engine::Random a(99), b(99);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(AIShot::MoveTo(both, 0, 0.0f, a).applied, AIShot::MoveTo(both, 0, 0.0f, b).applied);
}

TEST(ComputerBowler, ASideTargetStepsTowardsItOnlyWhenThatSideIsAllowed) {
  engine::Random random(3);
  struct Case {
    float targetX;
    bool left, right;
    float low, high;  // the step's range
  };
  const Case cases[] = {
      {kPin7X, true, false, 1.0f, 1.5f},    // 7-10 left, curve off: steps left by the drawn length
      {kPin7X, false, true, 0.0f, 0.0f},    // left not allowed: stays
      {-kPin7X, false, true, -1.5f, -1.0f}, // pin 10 on the right
      {-kPin7X, true, false, 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    const auto p = Description(c.left, c.right, {1.0f, 1.5f});
    for (int i = 0; i < 50; ++i) {
      const auto step = AIShot::MoveTo(p, 1, c.targetX, random);
      EXPECT_GE(step.applied, c.low) << c.targetX << c.left;
      EXPECT_LE(step.applied, c.high) << c.targetX << c.left;
      EXPECT_EQ(step.recorded, step.applied);
    }
  }
}

TEST(ComputerBowler, AHookedSecondThrowStepsToTheTargetPlusTheMissWithinTwentyOne) {
  engine::Random random(11);
  struct Case {
    float targetX;
    ProfileRange miss;
    float low, high;  // applied
    bool clamped;
  };
  const Case cases[] = {
      {kPin7X, {-1.0f, 1.0f}, kPin7X - 1.0f, std::min(kPin7X + 1.0f, 21.0f), false},
      {kPin7X, {2.0f, 3.0f}, 21.0f, 21.0f, true},
      {-kPin7X, {-3.0f, -2.0f}, -21.0f, -21.0f, true},
      {0.0f, {-0.5f, 0.5f}, -0.5f, 0.5f, false},
  };
  for (const auto& c : cases) {
    // Only the right is allowed, so a plain step could never go left: the hook branch decides.
    const auto p = Description(false, true, {5.0f, 6.0f}, true, c.miss);
    for (int i = 0; i < 50; ++i) {
      const auto step = AIShot::MoveTo(p, 1, c.targetX, random);
      EXPECT_GE(step.applied, c.low) << c.targetX;
      EXPECT_LE(step.applied, c.high) << c.targetX;
      if (c.clamped) {
        EXPECT_GT(std::abs(step.recorded), 21.0f) << "the drawn step is kept as it was";
      }
    }
    // The first ball of a frame ignores the hook.
    EXPECT_LE(AIShot::MoveTo(p, 0, c.targetX, random).applied, 0.0f);
  }
}
