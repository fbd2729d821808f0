#pragma once
// The SDL_mixer output device and the decoded clips it plays. Only the audio
// system uses this; the rest of the engine never sees SDL_mixer types.
#include <filesystem>
#include <memory>
#include <string>

#include <SDL_mixer.h>

namespace engine {

struct ChunkFree {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
struct MusicFree {
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;
using MusicPtr = std::unique_ptr<Mix_Music, MusicFree>;

class Mixer {
 public:
  Mixer() = default;
  ~Mixer() { Close(); }
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  // Opens the default output with `channels` effect channels and
  // `loopChannels` more that only loops use (so no effect ever takes a loop's
  // channel away). Returns an error text, empty when the device is open.
  std::string Open(int channels, int loopChannels);
  // Every clip decoded while open must be freed before this.
  void Close();
  bool isOpen() const { return _open; }

  // Null with `error` set when the file cannot be decoded.
  ChunkPtr LoadChunk(const std::filesystem::path& file, std::string& error) const;
  MusicPtr LoadMusic(const std::filesystem::path& file, std::string& error) const;

  // On a free channel; when all are busy the oldest effect gives way.
  bool PlayChunk(Mix_Chunk* chunk, float volume, std::string& error) const;
  // Repeats on one of the channels kept for loops, fading in from silence;
  // the channel number, or -1 with `error` set when every loop channel is busy.
  int PlayLoop(Mix_Chunk* chunk, float volume, int fadeInMs, std::string& error) const;
  void SetChannelVolume(int channel, float volume) const;
  // Halts at once when there is nothing to fade (no length, or silent now).
  void FadeOutChannel(int channel, int fadeOutMs) const;
  // Loop channels still sounding, fading ones included.
  int LoopChannelsPlaying() const;
  // Fades in over a few milliseconds, so a track that starts mid-wave does not click.
  bool PlayMusic(Mix_Music* music, float volume, bool loop, std::string& error) const;
  void HaltMusic() const;
  void HaltAll() const;

 private:
  bool _open = false;
  int _firstLoopChannel = 0;
  int _loopChannels = 0;
};

}  // namespace engine
