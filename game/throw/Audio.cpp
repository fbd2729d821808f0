/*
 * Plays effects and music through the engine's AudioSystem, reading the volume from the
 * preferences at each start. PlayMusic and StopMusic share musicScene, the record that decides
 * whether a request is a repeat.
 */
#include "game/throw/Audio.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"

namespace Pindrake {

namespace {
std::string EffectPath(const std::string& filename) { return "Sound/" + filename; }

void StopAndUnloadMusic(engine::AudioSystem& audio) {
  if (!audio.currentMusic()) return;
  // Copied before the stop, so that Unload does not depend on currentMusic() still being there.
  const std::string path = audio.currentMusic()->path;
  audio.StopMusic();
  audio.Unload(path);
}
}  // namespace

float Audio::EffectVolume() const { return _engine.prefs.GetFloat("SFXVolume"); }

void Audio::PlaySound(const std::string& filename) {
  _engine.System<engine::AudioSystem>().PlayEffect(EffectPath(filename), EffectVolume());
}

int Audio::PlayLoop(const std::string& filename, float fadeInSeconds) {
  return _engine.System<engine::AudioSystem>().PlayLoop(EffectPath(filename), EffectVolume(), fadeInSeconds);
}

void Audio::PlayMusic(const std::string& filename, MusicScene tempMusicScene) {
  // With InGame recorded, a SettingsScene request restarts the music but leaves InGame in place,
  // so a following InGame request returns here and the track plays on.
  if (tempMusicScene == musicScene) return;
  if (tempMusicScene != MusicScene::SettingsScene) musicScene = tempMusicScene;
  auto& audio = _engine.System<engine::AudioSystem>();
  StopAndUnloadMusic(audio);
  audio.PlayMusic("Music/" + filename, _engine.prefs.GetFloat("TrackVolume"), true);
}

void Audio::StopMusic() {
  StopAndUnloadMusic(_engine.System<engine::AudioSystem>());
  musicScene = MusicScene::None;
}

}  // namespace Pindrake
