/*
 * Turns a generated WAV into per-channel floats and measures them: peak, RMS over a range or a
 * sliding window, decibels, and a filter to isolate a band before measuring. Loading yields an
 * empty optional on failure, so callers check it before passing the clip on; the measurements hold
 * no state between calls.
 */
#include "assets/SoundClip.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>

namespace testing_support {

namespace {
std::filesystem::path AssetPath(const std::string& asset) {
  return std::filesystem::path(PINDRAKE_GENERATED_ASSETS_DIR) / asset;
}
}  // namespace

bool GeneratedSoundExists(const std::string& asset) { return std::filesystem::exists(AssetPath(asset)); }

std::optional<SoundClip> LoadGeneratedSound(const std::string& asset) {
  SDL_AudioSpec format{};
  Uint8* bytes = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(AssetPath(asset).c_str(), &format, &bytes, &length)) return std::nullopt;
  std::optional<SoundClip> clip;
  // Other sample formats leave `clip` empty but still reach SDL_FreeWAV below.
  if (format.format == AUDIO_S16LSB && format.channels > 0) {
    clip.emplace();
    clip->rate = format.freq;
    clip->channels = format.channels;
    // Two bytes per sample: 400 bytes of stereo make 100 frames.
    const size_t frames = length / (2u * format.channels);
    clip->channel.assign(format.channels, std::vector<float>(frames));
    const auto* samples = reinterpret_cast<const int16_t*>(bytes);
    for (size_t f = 0; f < frames; ++f)
      for (int c = 0; c < format.channels; ++c) clip->channel[size_t(c)][f] = samples[f * format.channels + size_t(c)] / 32768.0f;
  }
  SDL_FreeWAV(bytes);
  return clip;
}

// The floor turns silence into -240 dB instead of minus infinity.
double Db(double gain) { return 20.0 * std::log10(std::max(gain, 1e-12)); }

float Peak(const SoundClip& clip) {
  float peak = 0;
  for (const auto& ch : clip.channel)
    for (float s : ch) peak = std::max(peak, std::fabs(s));
  return peak;
}

// Divides by `count` even when the range runs past the end, so the missing samples count as
// silence.
double Rms(const std::vector<float>& samples, size_t first, size_t count) {
  double sum = 0;
  for (size_t i = first; i < first + count && i < samples.size(); ++i) sum += double(samples[i]) * samples[i];
  return count ? std::sqrt(sum / double(count)) : 0.0;
}

double LoudestRms(const SoundClip& clip, double seconds) {
  const auto& s = clip.channel.at(0);
  const size_t window = std::min(s.size(), size_t(seconds * clip.rate));
  if (window == 0) return 0.0;
  double sum = 0;
  for (size_t i = 0; i < window; ++i) sum += double(s[i]) * s[i];
  double best = sum;
  for (size_t i = window; i < s.size(); ++i) {
    // Slides the window by one sample: the newest square enters, the oldest leaves.
    sum += double(s[i]) * s[i] - double(s[i - window]) * s[i - window];
    best = std::max(best, sum);
  }
  // Rounding in the running sum can leave it slightly below zero.
  return std::sqrt(std::max(best, 0.0) / double(window));
}

std::vector<float> Filtered(std::vector<float> samples, Pass pass, double hz, int rate) {
  const double w = 2.0 * 3.14159265358979323846 * hz / rate, c = std::cos(w), alpha = std::sin(w) / (2.0 * 0.70710678);
  const double a0 = 1.0 + alpha, a1 = -2.0 * c / a0, a2 = (1.0 - alpha) / a0;
  const double edge = (pass == Pass::Low ? 1.0 - c : 1.0 + c) / 2.0 / a0;  // b0 = b2
  const double b1 = (pass == Pass::Low ? 2.0 : -2.0) * edge;
  // Each section starts from silence and filters the previous one's output in place; together they
  // give about -6 dB at `hz`.
  for (int section = 0; section < 2; ++section) {
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (float& v : samples) {
      const double y = edge * v + b1 * x1 + edge * x2 - a1 * y1 - a2 * y2;
      x2 = x1;
      x1 = v;
      y2 = y1;
      y1 = y;
      v = float(y);
    }
  }
  return samples;
}

}  // namespace testing_support
