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
  std::string path;     // the asset path asked for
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
  static constexpr int kLoopChannels = 4;

  // A looping effect as it stands: its current volume, and once it has been
  // told to fade, when the fade ends.
  struct LoopState {
    std::string path;
    float volume = 0.0f;
    bool fading = false;
    float fadeEnd = 0.0f;  // unscaled engine time
  };

  explicit AudioSystem(Engine& engine);
  ~AudioSystem() override;

  // Returns false (and logs) when no device could be opened; play still records.
  bool OpenDevice();
  void CloseDevice();
  bool deviceOpen() const;

  // Once, overlapping other effects. False (and logged) when the clip is missing
  // or cannot be played.
  bool PlayEffect(const std::string& path, float volume);
  // Repeats until faded out, fading in over `fadeInSeconds`; its volume may
  // change while it plays. Returns a handle for the calls below, 0 (and
  // logged) when the clip is missing or cannot be played.
  int PlayLoop(const std::string& path, float volume, float fadeInSeconds);
  // Ignored once the loop fades or has ended.
  void SetLoopVolume(int loop, float volume);
  // Lets the loop go over `seconds`; it is gone once they are over.
  void FadeOutLoop(int loop, float seconds);
  // The loop of `handle` while it still sounds, fading included.
  std::optional<LoopState> Loop(int handle);
  // Channels of the open device held by loops right now (0 without a device).
  int LoopChannelsInUse() const;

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
  // Forgets loops whose fade is over.
  void ExpireLoops();

  struct ActiveLoop {
    LoopState state;
    int channel = -1;  // -1 without a device
  };

  static constexpr size_t kKeepPlayed = 4096;
  Engine& _engine;
  std::unique_ptr<Mixer> _mixer;
  std::map<std::string, std::unique_ptr<Clip>> _clips;
  std::deque<PlayedSound> _played;
  std::optional<PlayedSound> _music;
  std::map<int, ActiveLoop> _loops;
  int _lastLoopHandle = 0;
};

}  // namespace engine
