/*
 * Hands the physics world one settings object holding the game's scale, gravity and bounce
 * threshold; the remaining settings keep their defaults.
 */
#include "game/WorldScale.h"

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace Pindrake {

void UseWorldScale(engine::Engine& engine) {
  engine::PhysicsSettings settings;
  settings.unitsPerMetre = kUnitsPerMetre;
  settings.gravity = kTunedGravity;
  settings.bounceThreshold = kTunedBounceThreshold;
  engine.System<engine::PhysicsWorld>().SetSettings(settings);
}

}  // namespace Pindrake
