#pragma once
// Generated sound files as the tests read them: decoded by SDL, as the game's
// mixer decodes them, into float samples per channel.
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct SoundClip {
  int rate = 0, channels = 0;
  std::vector<std::vector<float>> channel;  // samples per channel, -1..1
  double Seconds() const { return channel.empty() ? 0.0 : double(channel[0].size()) / rate; }
};

// `asset` is a path with extension under the generated assets. Empty when the
// file is missing or not 16-bit PCM.
std::optional<SoundClip> LoadGeneratedSound(const std::string& asset);
bool GeneratedSoundExists(const std::string& asset);

double Db(double gain);
float Peak(const SoundClip& clip);
double Rms(const std::vector<float>& samples, size_t first, size_t count);
// The RMS of the loudest `seconds` of the first channel.
double LoudestRms(const SoundClip& clip, double seconds);

// `samples` through two cascaded second-order Butterworth sections: a
// fourth-order low- or high-pass at `hz`.
enum class Pass { Low, High };
std::vector<float> Filtered(std::vector<float> samples, Pass pass, double hz, int rate);

}  // namespace testing_support
