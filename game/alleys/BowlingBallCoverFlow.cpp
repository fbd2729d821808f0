/*
 * Sets up the tile row for balls: the prefix "ball" makes number 7 a search for "ball07", and the
 * row stores its choice under the bowling ball keys.
 */
#include "game/alleys/BowlingBallCoverFlow.h"

#include "game/common/PreferenceKeys.h"

namespace Pindrake {

namespace {
const CoverFlow::Member kBallRow{"ball",
                                 PreferenceKeys::bowlingBallInUse,
                                 PreferenceKeys::bowlingBallHighlighted,
                                 PreferenceKeys::bowlingBallMoving,
                                 true,
                                 true};
}  // namespace

BowlingBallCoverFlow::BowlingBallCoverFlow() : CoverFlow(kBallRow) {}

}  // namespace Pindrake
