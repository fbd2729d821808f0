#pragma once
#include "game/history/KeptGame.h"

namespace Pindrake {

// The ten-pin rule: with the head pin down, two or more pins stand and a pin
// is down between them (7-10, 3-10, 4-9) or down just ahead of two of them (5-6).
bool IsSplitLeave(PinSet standing);

}  // namespace Pindrake
