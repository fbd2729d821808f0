/*
 * Hands out the registered sound player or, while none is registered, a fallback built on first
 * use and then kept.
 */
#include "game/throw/AudioAccess.h"

#include "engine/Engine.h"

namespace Pindrake {

Audio& AudioAccess::Current() {
  if (_registered) return *_registered;
  if (!_fallback) _fallback = std::make_unique<Audio>(_engine);
  return *_fallback;
}

Audio& SceneAudio(engine::Engine& engine) { return engine.System<AudioAccess>().Current(); }

}  // namespace Pindrake
