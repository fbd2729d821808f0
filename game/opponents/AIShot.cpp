/*
 * Makes the opponent's choices as plain functions of their arguments and a random source, without
 * touching the scene.
 */
#include "game/opponents/AIShot.h"

#include <algorithm>

#include "engine/Random.h"

namespace Pindrake::AIShot {

Choice PickShotType(const std::vector<int>& pinsStanding, bool firstShotTaken) {
  Choice choice;
  if (!pinsStanding.empty()) choice.targetPin = pinsStanding.front();
  // Nine pins left after a first shot give true; ten left after a miss still give false.
  choice.secondThrow = pinsStanding.size() < 10 && firstShotTaken;
  return choice;
}

Step MoveTo(const AIProfileData& p, int throwTurn, float targetX, engine::Random& random) {
  const MoveData& move = p.MoveAbility();
  const float r = move.MoveAmount ? random.Range((*move.MoveAmount)[0], (*move.MoveAmount)[1]) : 0.0f;
  float step = 0.0f;
  if (throwTurn == 1 && p.CurveAbility().IsEnabled) {
    // A hooked second ball steps by the target's x plus a random miss, and the length drawn above
    // goes unused.
    step = targetX + random.Range(p.DegreesMissVariance[0], p.DegreesMissVariance[1]);
  } else if (targetX < kIsOnRight) {
    // A target on a side the profile does not allow means no step at all, not a shorter one.
    if (!move.Right) return {};
    step = -r;
  } else if (targetX > kIsOnLeft) {
    if (!move.Left) return {};
    step = r;
  } else if (move.Left && move.Right) {
    step = random.Range(0, 2) == 1 ? r : -r;
  } else {
    step = move.Right ? -r : r;
  }
  return {step, std::clamp(step, -kLargestStep, kLargestStep)};
}

float CurveAmount(const AIProfileData& p, engine::Random& random) {
  if (!p.CurveAbility().IsEnabled) return 0.0f;
  return random.Range(p.DegreesMissVariance[0], p.DegreesMissVariance[1]);
}

}  // namespace Pindrake::AIShot
