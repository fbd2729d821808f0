/*
 * Resolves asset paths to cached clips, plays them through the mixer when a device is open, and
 * records each successful start either way. A play call clamps the volume, finds the clip, decodes
 * it if needed, starts it and only then records it. Loops are followed by handle on unscaled
 * engine time, so their state reads the same with or without a device. Decoded data lives only
 * between opening and closing the device, while the clip entries last until unloaded.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/audio/Mixer.h"

namespace engine {

struct AudioSystem::Clip {
  std::filesystem::path file;
  // Decoded only while a device is open: effects whole, music streamed.
  ChunkPtr chunk;
  // Separate from the chunk, so one path can be held both as an effect and as music.
  MusicPtr music;
};

namespace {
// Rounds to the nearest millisecond, so 0.0006 s gives 1; zero, negative and NaN give 0.
int ToMilliseconds(float seconds) { return seconds > 0.0f ? static_cast<int>(seconds * 1000.0f + 0.5f) : 0; }

float ClampVolume(float volume) {
  if (!(volume > 0.0f)) return 0.0f;  // also NaN
  return volume > 1.0f ? 1.0f : volume;
}
}  // namespace

AudioSystem::AudioSystem(Engine& engine) : _engine(engine), _mixer(std::make_unique<Mixer>()) {}

AudioSystem::~AudioSystem() { CloseDevice(); }

const std::vector<std::string>& AudioSystem::Extensions() {
  static const std::vector<std::string> ext{".wav", ".ogg"};
  return ext;
}

// Safe to repeat: an open device returns true at once. Music that fails to restart is logged, but
// the device still counts as open.
bool AudioSystem::OpenDevice() {
  if (_mixer->isOpen()) return true;
  const std::string error = _mixer->Open(kEffectChannels, kLoopChannels);
  if (!error.empty()) {
    _engine.log.Error(error);
    return false;
  }
  // Looping music started before the device existed is picked up where a
  // listener would expect it: playing.
  if (_music && _music->loop) {
    Clip* clip = Find(_music->path);
    std::string playError;
    if (clip && Decode(_music->path, *clip, true) &&
        !_mixer->PlayMusic(clip->music.get(), _music->volume, true, playError))
      _engine.log.Error("music did not start: " + _music->path + " (" + playError + ")");
  }
  return true;
}

void AudioSystem::CloseDevice() {
  if (!_mixer->isOpen()) return;
  _mixer->HaltAll();
  // The loops stay known without a channel, so their handles, volumes and fades go on being
  // tracked.
  for (auto& [handle, loop] : _loops) loop.channel = -1;
  // Decoded data belongs to the device; the clips stay known by file.
  for (auto& [path, clip] : _clips) {
    clip->chunk.reset();
    clip->music.reset();
  }
  _mixer->Close();
}

bool AudioSystem::deviceOpen() const { return _mixer->isOpen(); }

// Returns the cached clip or resolves and adds it, without decoding. A missing file is not cached,
// so each request looks again and logs again. The pointer holds until the clip is unloaded.
AudioSystem::Clip* AudioSystem::Find(const std::string& path) {
  if (auto it = _clips.find(path); it != _clips.end()) return it->second.get();
  auto file = _engine.assets.Resolve(path, Extensions());
  if (!file) {
    _engine.log.Error("audio clip not found: " + path);
    return nullptr;
  }
  auto clip = std::make_unique<Clip>();
  clip->file = *file;
  return _clips.emplace(path, std::move(clip)).first->second.get();
}

// Does nothing when the wanted form is already loaded. Callers check first that the device is
// open.
bool AudioSystem::Decode(const std::string& path, Clip& clip, bool asMusic) {
  if (asMusic ? clip.music != nullptr : clip.chunk != nullptr) return true;
  std::string error;
  if (asMusic)
    clip.music = _mixer->LoadMusic(clip.file, error);
  else
    clip.chunk = _mixer->LoadChunk(clip.file, error);
  if (asMusic ? clip.music == nullptr : clip.chunk == nullptr) {
    _engine.log.Error("audio clip unreadable: " + path + " (" + error + ")");
    return false;
  }
  return true;
}

void AudioSystem::Record(const std::string& path, float volume, bool isMusic, bool loop) {
  PlayedSound sound{path, volume, isMusic, loop, _engine.time.unscaledTime};
  // Copied before the move below empties `sound`.
  if (isMusic) _music = sound;
  _played.push_back(std::move(sound));
  if (_played.size() > kKeepPlayed) _played.pop_front();
}

// With a device open, a failed decode or start returns before Record, so the history holds no
// effect that did not start.
bool AudioSystem::PlayEffect(const std::string& path, float volume) {
  volume = ClampVolume(volume);
  Clip* clip = Find(path);
  if (!clip) return false;
  if (_mixer->isOpen()) {
    if (!Decode(path, *clip, false)) return false;
    std::string error;
    if (!_mixer->PlayChunk(clip->chunk.get(), volume, error)) {
      _engine.log.Error("audio effect did not start: " + path + " (" + error + ")");
      return false;
    }
  }
  Record(path, volume, false, false);
  return true;
}

int AudioSystem::PlayLoop(const std::string& path, float volume, float fadeInSeconds) {
  volume = ClampVolume(volume);
  Clip* clip = Find(path);
  if (!clip) return 0;
  int channel = -1;
  if (_mixer->isOpen()) {
    if (!Decode(path, *clip, false)) return 0;
    std::string error;
    channel = _mixer->PlayLoop(clip->chunk.get(), volume, ToMilliseconds(fadeInSeconds), error);
    if (channel < 0) {
      _engine.log.Error("audio loop did not start: " + path + " (" + error + ")");
      return 0;
    }
  }
  Record(path, volume, false, true);
  const int handle = ++_lastLoopHandle;
  // Without a device the channel stays -1 and the handle is still valid. Handles count up from 1,
  // leaving 0 to mean failure.
  _loops[handle] = {{path, volume, false, 0.0f}, channel};
  return handle;
}

void AudioSystem::SetLoopVolume(int handle, float volume) {
  // Expiring first keeps an ended loop's handle from reaching a channel that another loop may have
  // taken since.
  ExpireLoops();
  auto it = _loops.find(handle);
  if (it == _loops.end() || it->second.state.fading) return;
  it->second.state.volume = ClampVolume(volume);
  if (_mixer->isOpen() && it->second.channel >= 0)
    _mixer->SetChannelVolume(it->second.channel, it->second.state.volume);
}

void AudioSystem::FadeOutLoop(int handle, float seconds) {
  ExpireLoops();
  auto it = _loops.find(handle);
  if (it == _loops.end() || it->second.state.fading) return;
  it->second.state.fading = true;
  // Told to fade over 1.5 s at time 20, the loop is forgotten from 21.5 on.
  it->second.state.fadeEnd = _engine.time.unscaledTime + std::max(seconds, 0.0f);
  if (_mixer->isOpen() && it->second.channel >= 0) _mixer->FadeOutChannel(it->second.channel, ToMilliseconds(seconds));
  // With zero or negative seconds the fade ends now, so this drops the loop before returning.
  ExpireLoops();
}

std::optional<AudioSystem::LoopState> AudioSystem::Loop(int handle) {
  ExpireLoops();
  auto it = _loops.find(handle);
  if (it == _loops.end()) return std::nullopt;
  return it->second.state;
}

int AudioSystem::LoopChannelsInUse() const { return _mixer->LoopChannelsPlaying(); }

// Goes by the recorded end time, not by the mixer's channels, so it works with no device. Nothing
// calls it on a timer; the loop methods run it before they look up a handle.
void AudioSystem::ExpireLoops() {
  const float now = _engine.time.unscaledTime;
  std::erase_if(_loops,
                [now](const auto& entry) { return entry.second.state.fading && entry.second.state.fadeEnd <= now; });
}

bool AudioSystem::PlayMusic(const std::string& path, float volume, bool loop) {
  volume = ClampVolume(volume);
  Clip* clip = Find(path);
  if (!clip) return false;
  // A clip that cannot be decoded leaves the current music playing.
  if (_mixer->isOpen() && !Decode(path, *clip, true)) return false;
  // From here the old music is gone: if the new clip then fails to start, no music is current.
  StopMusic();
  if (_mixer->isOpen()) {
    std::string error;
    if (!_mixer->PlayMusic(clip->music.get(), volume, loop, error)) {
      _engine.log.Error("music did not start: " + path + " (" + error + ")");
      return false;
    }
  }
  Record(path, volume, true, loop);
  return true;
}

void AudioSystem::StopMusic() {
  if (_mixer->isOpen()) _mixer->HaltMusic();
  _music.reset();
}

// The path is taken by value because a caller may pass the string inside the current music's
// record, which StopMusic destroys while the path is still needed.
void AudioSystem::Unload(std::string path) {
  auto it = _clips.find(path);
  if (it == _clips.end()) return;
  if (_music && _music->path == path) StopMusic();
  // The loops' handles go together with the clip, so none is left naming a channel whose chunk has
  // been freed.
  std::erase_if(_loops, [&path](const auto& entry) { return entry.second.state.path == path; });
  _clips.erase(it);  // freeing a chunk halts the channels still playing it
}

void AudioSystem::UnloadAll() {
  // Playback is halted before the clips are freed. The list of played sounds is kept.
  if (_mixer->isOpen()) _mixer->HaltAll();
  _music.reset();
  _loops.clear();
  _clips.clear();
}

}  // namespace engine
