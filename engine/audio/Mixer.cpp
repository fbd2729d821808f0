#include "engine/audio/Mixer.h"

#include <SDL.h>

namespace engine {

namespace {

// SDL_mixer is one device per process; engines that open it share it and the
// last one to close shuts it down.
int g_openCount = 0;

// Channel groups: effects take any free effect channel, loops their own.
constexpr int kEffectGroup = 0;
constexpr int kLoopGroup = 1;
constexpr int kMusicFadeInMs = 40;

int ToMixVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f); }

std::string SdlError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

}  // namespace

std::string Mixer::Open(int channels, int loopChannels) {
  if (_open) return {};
  if (g_openCount == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SdlError("audio subsystem unavailable");
    // Ogg support is optional: without it .ogg clips fail to decode and say so.
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      std::string error = SdlError("audio device did not open");
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return error;
    }
  }
  ++g_openCount;
  Mix_AllocateChannels(channels + loopChannels);
  Mix_GroupChannels(0, channels - 1, kEffectGroup);
  if (loopChannels > 0) Mix_GroupChannels(channels, channels + loopChannels - 1, kLoopGroup);
  _firstLoopChannel = channels;
  _loopChannels = loopChannels;
  _open = true;
  return {};
}

void Mixer::Close() {
  if (!_open) return;
  _open = false;
  if (--g_openCount > 0) return;
  HaltAll();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

ChunkPtr Mixer::LoadChunk(const std::filesystem::path& file, std::string& error) const {
  // The file is closed here rather than by the loader, which forgets to when a
  // file is too short to hold a header.
  SDL_RWops* source = SDL_RWFromFile(file.string().c_str(), "rb");
  if (!source) {
    error = SDL_GetError();
    return nullptr;
  }
  ChunkPtr chunk(Mix_LoadWAV_RW(source, 0));
  if (!chunk) error = Mix_GetError();
  SDL_RWclose(source);
  return chunk;
}

MusicPtr Mixer::LoadMusic(const std::filesystem::path& file, std::string& error) const {
  MusicPtr music(Mix_LoadMUS(file.string().c_str()));
  if (!music) error = Mix_GetError();
  return music;
}

bool Mixer::PlayChunk(Mix_Chunk* chunk, float volume, std::string& error) const {
  int channel = Mix_GroupAvailable(kEffectGroup);
  if (channel < 0) {
    channel = Mix_GroupOldest(kEffectGroup);
    if (channel >= 0) Mix_HaltChannel(channel);
  }
  if (channel < 0) {
    error = "no free channel";
    return false;
  }
  // The channel's volume is set before it starts so no sample plays too loud.
  Mix_Volume(channel, ToMixVolume(volume));
  if (Mix_PlayChannel(channel, chunk, 0) < 0) {
    error = Mix_GetError();
    return false;
  }
  return true;
}

int Mixer::PlayLoop(Mix_Chunk* chunk, float volume, int fadeInMs, std::string& error) const {
  const int channel = Mix_GroupAvailable(kLoopGroup);
  if (channel < 0) {
    error = "every loop channel is busy";
    return -1;
  }
  Mix_Volume(channel, ToMixVolume(volume));
  if (Mix_FadeInChannel(channel, chunk, -1, fadeInMs) < 0) {
    error = Mix_GetError();
    return -1;
  }
  return channel;
}

void Mixer::SetChannelVolume(int channel, float volume) const { Mix_Volume(channel, ToMixVolume(volume)); }

void Mixer::FadeOutChannel(int channel, int fadeOutMs) const {
  // SDL_mixer fades only a channel that is audible now: one at volume 0 (a
  // muted loop, or one whose fade-in has not begun) would repeat for ever.
  if (fadeOutMs <= 0 || Mix_FadeOutChannel(channel, fadeOutMs) == 0) Mix_HaltChannel(channel);
}

int Mixer::LoopChannelsPlaying() const {
  if (!_open) return 0;
  int playing = 0;
  for (int channel = _firstLoopChannel; channel < _firstLoopChannel + _loopChannels; ++channel)
    playing += Mix_Playing(channel);
  return playing;
}

bool Mixer::PlayMusic(Mix_Music* music, float volume, bool loop, std::string& error) const {
  Mix_VolumeMusic(ToMixVolume(volume));
  if (Mix_FadeInMusic(music, loop ? -1 : 0, kMusicFadeInMs) != 0) {
    error = Mix_GetError();
    return false;
  }
  return true;
}

void Mixer::HaltMusic() const { Mix_HaltMusic(); }

void Mixer::HaltAll() const {
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
}

}  // namespace engine
