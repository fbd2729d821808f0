#pragma once
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/EngineSystem.h"

namespace engine {

class Engine;
class Mixer;

// One started sound, as the audio system saw it.
struct PlayedSound {
  std::string path;  // the asset path asked for
  float volume = 0.0f;  // after clamping to 0..1
  bool isMusic = false;
  bool loop = false;
  float time = 0.0f;  // unscaled engine time at the start
};

// Sound effects and one music clip at a time, by asset path (".wav" or ".ogg").
// Clips are cached until unloaded. The output device opens only on request
// (the windowed driver asks); without it the same calls still resolve clips and
// record what would have played, which is what headless runs and tests read.
// Starts are recorded with or without a device.
class AudioSystem : public EngineSystem {
 public:
  static constexpr int kEffectChannels = 32;

  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;

  // Returns false (and logs) when no device could be opened; play still records.
  bool OpenDevice();
  void CloseDevice();
  bool deviceOpen() const;

  // Once, overlapping other effects. False (and logged) when the clip is missing
  // or cannot be played.
  bool PlayEffect(const std::string& path, float volume);
  // Replaces whatever music is playing.
  bool PlayMusic(const std::string& path, float volume, bool loop = true);
  void StopMusic();
  // Frees a clip; unloading the current music stops it.
  void Unload(std::string path);
  void UnloadAll();
  bool IsLoaded(const std::string& path) const { return _clips.count(path) > 0; }

  // The latest starts, oldest first.
  const std::deque<PlayedSound>& played() const { return _played; }
  void ClearPlayed() { _played.clear(); }
  // The music started last and not stopped since (a clip that played once and
  // ended still counts).
  const std::optional<PlayedSound>& currentMusic() const { return _music; }

  static const std::vector<std::string>& Extensions();

 private:
  struct Clip;
  Clip* Find(const std::string& path);
  // Decodes the clip for the open device; false (and logged) when it cannot.
  bool Decode(const std::string& path, Clip& clip, bool asMusic);
  void Record(const std::string& path, float volume, bool isMusic, bool loop);

  static constexpr size_t kKeepPlayed = 4096;
  Engine& _engine;
  std::unique_ptr<Mixer> _mixer;
  std::map<std::string, std::unique_ptr<Clip>> _clips;
  std::deque<PlayedSound> _played;
  std::optional<PlayedSound> _music;
};

}  // namespace engine
