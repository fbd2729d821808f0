/*
 * Scales the turn by the frame time, so its speed does not depend on frame rate.
 */
#include "game/match/StarBurstTurner.h"

#include "engine/Engine.h"

namespace Pindrake {

void StarBurstTurner::Update() {
  gameObject().Rotate({0.0f, 0.0f, kDegreesPerSecond * engine().time.deltaTime});
}

}  // namespace Pindrake
