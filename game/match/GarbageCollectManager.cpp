/*
 * Unloads unused textures once every frameFreq frames and keeps running totals.
 */
#include "game/match/GarbageCollectManager.h"

#include "engine/Engine.h"
#include "engine/render/TextureCache.h"

namespace Pindrake {

void GarbageCollectManager::Update() {
  // Testing for zero first also keeps it out of the modulo.
  if (frameFreq <= 0 || engine().time.frameCount % frameFreq != 0) return;
  ++_collections;
  if (auto* textures = engine().FindSystem<engine::TextureCache>()) _released += textures->UnloadUnused();
}

}  // namespace Pindrake
