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

}  // namespace Pindrake
