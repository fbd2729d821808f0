#pragma once
// The computer bowler's choices for one ball, apart from the scene: which pin
// it aims at, which of its two throw descriptions it uses, and how far it
// steps the ball sideways first.
#include <vector>

#include "game/opponents/AIProfileData.h"

namespace engine { class Random; }

namespace Pindrake::AIShot {

// Targets at world x between these lie in the middle (pins 1 and 5).
inline constexpr float kIsOnRight = -0.11f;
inline constexpr float kIsOnLeft = 0.11f;
// No step takes the ball further than this from where it stands.
inline constexpr float kLargestStep = 21.0f;

struct Choice {
  int targetPin = 1;        // 1 to 10: the lowest-numbered standing pin
  bool secondThrow = false; // uses the description for a partly cleared rack
};

// `pinsStanding` ascending, not empty. A full rack is always a first throw.
Choice PickShotType(const std::vector<int>& pinsStanding, bool firstShotTaken);

struct Step {
  float recorded = 0.0f;  // the drawn step, as currentPosition keeps it
  float applied = 0.0f;   // the step the ball takes, within kLargestStep
};

// The sideways step for `throwTurn` (0 or 1) with description `p` at a target
// whose world x is `targetX`; +x is the bowler's left. Draws the step length
// first in every case, so the random sequence does not depend on the branch.
Step MoveTo(const AIProfileData& p, int throwTurn, float targetX, engine::Random& random);

// The hook angle handed to the path with the throw; the straight path ignores it.
float CurveAmount(const AIProfileData& p, engine::Random& random);

}  // namespace Pindrake::AIShot
