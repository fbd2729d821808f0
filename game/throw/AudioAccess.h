#pragma once
#include <memory>

#include "engine/EngineSystem.h"
#include "game/throw/Audio.h"

namespace Pindrake {

// Where scene code finds the sound player: the menu root's, once a menu root
// has registered it, else one kept here so scenes without a root still sound.
class AudioAccess : public engine::EngineSystem {
 public:
  explicit AudioAccess(engine::Engine& engine) : _engine(engine) {}
  Audio& Current();
  void Register(Audio* audio) { _registered = audio; }
  void Unregister(Audio* audio) {
    if (_registered == audio) _registered = nullptr;
  }

 private:
  engine::Engine& _engine;
  Audio* _registered = nullptr;
  std::unique_ptr<Audio> _fallback;
};

Audio& SceneAudio(engine::Engine& engine);

}  // namespace Pindrake
