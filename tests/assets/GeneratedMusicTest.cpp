// The music loops as a listener hears them go round: no layer of the
// arrangement drops out at the seam, and none switches on or off at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/SoundClip.h"

using testing_support::Db;
using testing_support::Filtered;
using testing_support::LoadGeneratedSound;
using testing_support::Pass;
using testing_support::Rms;

namespace {

constexpr int kBarsPerLoop = 16;  // both tracks

struct Band {
  const char* name;
  double lowHz, highHz;  // 0: open on that side
};
// Bass, the middle, the upper layers (bells, hats) and the air (shaker, cymbals).
constexpr Band kBands[] = {{"bass", 0, 250}, {"middle", 250, 2000}, {"upper", 2000, 6000}, {"air", 6000, 0}};

// The band's level in every bar, both channels together.
std::vector<double> BarLevels(const testing_support::SoundClip& clip, const Band& band) {
  std::vector<double> power(kBarsPerLoop, 0.0);
  for (const auto& channel : clip.channel) {
    std::vector<float> s = channel;
    if (band.lowHz > 0) s = Filtered(std::move(s), Pass::High, band.lowHz, clip.rate);
    if (band.highHz > 0) s = Filtered(std::move(s), Pass::Low, band.highHz, clip.rate);
    const size_t bar = s.size() / kBarsPerLoop;
    for (int b = 0; b < kBarsPerLoop; ++b) {
      const double rms = Rms(s, size_t(b) * bar, bar);
      power[size_t(b)] += rms * rms / double(clip.channels);
    }
  }
  std::vector<double> levels;
  for (double p : power) levels.push_back(Db(std::sqrt(p)));
  return levels;
}

}  // namespace

TEST(GeneratedMusic, EveryBandCarriesAcrossTheSeamAndChangesOnlyGradually) {
  constexpr double kSeamDb = 1.5;  // last bar to first
  constexpr double kStepDb = 5.0;  // any bar to the next
  for (const char* track : {"Music/GameMusic.wav", "Music/MenuMusic.wav"}) {
    const auto clip = LoadGeneratedSound(track);
    ASSERT_TRUE(clip) << track;
    for (const Band& band : kBands) {
      SCOPED_TRACE(std::string(track) + ", " + band.name);
      const std::vector<double> level = BarLevels(*clip, band);
      EXPECT_LE(std::fabs(level.back() - level.front()), kSeamDb);
      for (int b = 0; b < kBarsPerLoop; ++b) {
        const int next = (b + 1) % kBarsPerLoop;
        EXPECT_LE(std::fabs(level[size_t(next)] - level[size_t(b)]), kStepDb) << "bar " << b + 1 << " to " << next + 1;
      }
    }
  }
}
