/*
 * Draws a fresh friction for each lane zone around its mean, then turns the back end's current
 * friction into extra hook.
 */
#include "game/throw/LaneSurface.h"

#include "engine/Engine.h"
#include "engine/physics/Collider.h"

namespace Pindrake {

float LaneSurface::Draw(engine::Random& random, float mean, float variation) {
  return mean * (1.0f + random.Range(-variation, variation));
}

void LaneSurface::DressForNextBall() {
  for (Zone* zone : {&front, &backEnd})
    if (zone->collider) zone->collider->SetFriction(Draw(engine().random, zone->meanFriction, variation));
}

// Compares the friction last drawn with its mean: 10% above gives a tenth of hookCarryPerGrip, and
// below the mean the result is negative.
float LaneSurface::HookCarry() const {
  if (!backEnd.collider || backEnd.meanFriction <= 0.0f) return 0.0f;
  return hookCarryPerGrip * (backEnd.collider->friction() / backEnd.meanFriction - 1.0f);
}

}  // namespace Pindrake
