/*
 * Checks the generated sound effects and music as audio data. The Sounds table gives each asset
 * its allowed length, kind, channels and lowest peak, and two parameterised tests run over it for
 * format, level, edges and clipping. Two further tests compare sounds by energy and by zero
 * crossings, to hold the pin crashes in order of size and the rolling duller than the applause.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "assets/SoundClip.h"

using testing_support::Db;
using testing_support::Peak;
using testing_support::Rms;
using Clip = testing_support::SoundClip;

namespace {

std::optional<Clip> Load(const std::string& asset) { return testing_support::LoadGeneratedSound(asset); }

enum class Kind { OneShot, Loop };

struct SoundCase {
  std::string asset;  // path under the generated assets
  double minSeconds, maxSeconds;
  Kind kind = Kind::OneShot;
  bool stereoAllowed = false;
  // Effects are normalised near full scale; a bed mixed under others sits lower.
  double minPeakDb = -6.0;
};

void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.asset; }

// Entries that stop after the two lengths take the defaults: one-shot, mono, and a peak above -6
// dB.
const std::vector<SoundCase>& Sounds() {
  static const std::vector<SoundCase> sounds{
      {"Sound/InGame/bowling_ball_roll_loop.wav", 2.5, 8.0, Kind::Loop, false, -20.0},
      {"Sound/InGame/bowling_ball_roll.wav", 1.0, 4.0},
      {"Sound/InGame/bowling_ball_gutter.wav", 1.0, 4.0},
      {"Sound/InGame/pin_hit_0.wav", 0.2, 1.5},
      {"Sound/InGame/pin_hit_1.wav", 0.2, 1.5},
      {"Sound/InGame/pin_hit_3.wav", 0.4, 2.5},
      {"Sound/InGame/pin_hit_5-7.wav", 0.6, 3.0},
      {"Sound/InGame/pin_hit_10.wav", 1.0, 4.0},
      {"Sound/InGame/message_strike.wav", 0.8, 3.0},
      {"Sound/InGame/message_spare.wav", 0.6, 3.0},
      {"Sound/InGame/message_turkey_gobbles.wav", 0.8, 3.0},
      {"Sound/InGame/message_perfect.wav", 2.0, 6.0},
      {"Sound/InGame/game_end_game_claps.wav", 2.5, 8.0},
      {"Sound/InGame/game_high_score_cheer.wav", 2.5, 8.0},
      {"Sound/Menu/button_menu_22k.wav", 0.02, 0.15},
      {"Sound/Menu/back_22k.wav", 0.05, 0.4},
      {"Sound/Menu/start_game_22k.wav", 0.3, 2.0},
      {"Sound/Menu/slidein_22k.wav", 0.15, 0.6},
      {"Sound/Menu/slideout_22k.wav", 0.15, 0.6},
      {"Sound/Menu/place_pin_22k.wav", 0.05, 0.3},
      {"Sound/Menu/remove_pin_22k.wav", 0.05, 0.3},
      {"Music/MenuMusic.wav", 30.0, 180.0, Kind::Loop, true},
      {"Music/GameMusic.wav", 30.0, 180.0, Kind::Loop, true},
  };
  return sounds;
}

// Dividing by the sample rate turns the sum into an integral over time, so clips at 22050 and
// 44100 Hz compare fairly. Length counts as well as loudness, and channels add up.
double Energy(const Clip& clip) {
  double sum = 0;
  for (const auto& ch : clip.channel)
    for (float s : ch) sum += double(s) * s;
  return sum / clip.rate;
}

// A pure tone crosses twice per cycle, so 440 Hz gives about 880. Only the first channel is
// measured.
double ZeroCrossingsPerSecond(const Clip& clip) {
  const auto& s = clip.channel[0];
  size_t crossings = 0;
  // Zero counts as positive: going from -1 to 0 is a crossing, from 1 to 0 is not.
  for (size_t i = 1; i < s.size(); ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
  return double(crossings) / clip.Seconds();
}

class GeneratedSound : public testing::TestWithParam<SoundCase> {};

}  // namespace

TEST_P(GeneratedSound, IsAPlayableWavOfTheRightLengthAndLevel) {
  const SoundCase& c = GetParam();
  ASSERT_TRUE(testing_support::GeneratedSoundExists(c.asset)) << "not generated";
  const std::optional<Clip> clip = Load(c.asset);
  ASSERT_TRUE(clip) << "not a 16-bit PCM WAV: " << SDL_GetError();

  // The file name promises the rate, so "_22k" assets must match it exactly while the others may
  // use either rate.
  if (c.asset.find("_22k") != std::string::npos) {
    EXPECT_EQ(clip->rate, 22050);
  } else {
    EXPECT_TRUE(clip->rate == 22050 || clip->rate == 44100) << clip->rate;
  }
  if (c.stereoAllowed) {
    EXPECT_TRUE(clip->channels == 1 || clip->channels == 2) << clip->channels;
  } else {
    EXPECT_EQ(clip->channels, 1);
  }
  EXPECT_GE(clip->Seconds(), c.minSeconds);
  EXPECT_LE(clip->Seconds(), c.maxSeconds);

  // Normalised, not clipped, not silent.
  const double peakDb = Db(Peak(*clip));
  // In decibels below full scale: -0.3 is a peak of about 0.97, and the default floor of -6 is
  // about 0.5.
  EXPECT_LT(peakDb, -0.3);
  EXPECT_GT(peakDb, c.minPeakDb);
  // A single loud click could satisfy the peak check, so each channel's overall level must also
  // exceed -40 dB.
  for (const auto& ch : clip->channel) EXPECT_GT(Db(Rms(ch, 0, ch.size())), -40.0);

  // Five milliseconds, cut down to whole samples: 110 at 22050 Hz.
  const size_t window = size_t(clip->rate * 0.005);
  for (const auto& ch : clip->channel) {
    // Keeps the windows at the two ends from overlapping and the indexes below in range.
    ASSERT_GT(ch.size(), 2 * window);
    // A one-shot's last window must lie more than 30 dB under the clip's peak, about a thirtieth
    // of its amplitude. A loop is judged by its seam instead.
    if (c.kind == Kind::OneShot) {
      // Dies away rather than stopping with a click.
      EXPECT_LT(Db(Rms(ch, ch.size() - window, window)) - peakDb, -30.0);
    } else {
      // Played end to end the seam is no bigger a step than its neighbours.
      float neighbours = 0;
      // Finds the largest step between adjacent samples near the start and, mirrored, near the
      // end. That is the movement the waveform already makes around the seam.
      for (size_t i = 1; i < window; ++i) {
        neighbours = std::max(neighbours, std::fabs(ch[i] - ch[i - 1]));
        neighbours = std::max(neighbours, std::fabs(ch[ch.size() - i] - ch[ch.size() - i - 1]));
      }
      // When the loop wraps, the last sample is followed by the first, so their difference is the
      // seam's step.
      EXPECT_LE(std::fabs(ch.front() - ch.back()), 1.5f * neighbours);
    }
  }
}

// Played from silence, a file whose first or last sample is far from zero
// clicks; a clamp, or a limiter that pins every sample over its ceiling,
// leaves the same value at the peak twice in a row (sox's "flat factor").
// Loops are held to the same edges: the game starts them from silence.
TEST_P(GeneratedSound, StartsAndEndsAtSilenceAndNeverFlatTops) {
  constexpr float kMaxEdgeStep = 0.01f;  // of full scale
  const SoundCase& c = GetParam();
  const std::optional<Clip> clip = Load(c.asset);
  ASSERT_TRUE(clip);
  const float peak = Peak(*clip);
  for (const auto& ch : clip->channel) {
    ASSERT_FALSE(ch.empty());
    // Matches only paths that begin with "Sound/". Music tracks skip the edge limits but still go
    // through the peak check below.
    if (c.asset.rfind("Sound/", 0) == 0) {
      EXPECT_LE(std::fabs(ch.front()), kMaxEdgeStep) << "start step";
      EXPECT_LE(std::fabs(ch.back()), kMaxEdgeStep) << "end step";
    }
    size_t held = 0;
    // Counts repeats, so three equal samples at the peak count as two. Comparing signed neighbours
    // keeps a swing from +peak to -peak out of the count.
    for (size_t i = 1; i < ch.size(); ++i) held += std::fabs(ch[i]) == peak && ch[i] == ch[i - 1];
    EXPECT_EQ(held, 0u) << "samples held at the peak: clipped";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryEffectAndTrack, GeneratedSound, testing::ValuesIn(Sounds()),
                         [](const testing::TestParamInfo<SoundCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores, so
                           // "pin_hit_5-7" becomes "pin_hit_5_7". Folder and extension are
                           // dropped, so two assets with the same stem would clash.
                           std::string name = std::filesystem::path(info.param.asset).stem().string();
                           // The cast is needed because isalnum is undefined for negative char
                           // values.
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

TEST(GeneratedSounds, PinCrashesGrowWithTheNumberOfFallingPins) {
  std::map<std::string, double> energy;
  for (const char* name : {"pin_hit_0", "pin_hit_1", "pin_hit_3", "pin_hit_5-7", "pin_hit_10"}) {
    const auto clip = Load(std::string("Sound/InGame/") + name + ".wav");
    ASSERT_TRUE(clip) << name;
    energy[name] = Energy(*clip);
  }
  // The crashes for 0 and 1 pins are each held below the one for 3, but not ordered between
  // themselves.
  EXPECT_LT(energy["pin_hit_0"], energy["pin_hit_3"]);
  EXPECT_LT(energy["pin_hit_1"], energy["pin_hit_3"]);
  EXPECT_LT(energy["pin_hit_3"], energy["pin_hit_5-7"]);
  EXPECT_LT(energy["pin_hit_5-7"], energy["pin_hit_10"]);
}

TEST(GeneratedSounds, RollingIsLowAndApplauseIsBright) {
  struct Case {
    const char* asset;
    double minCrossings, maxCrossings;  // zero crossings per second: a cheap brightness measure
  };
  // The 1e9 leaves the applause without a practical upper limit; only its minimum of 3000 matters.
  for (const Case& c : {Case{"Sound/InGame/bowling_ball_roll_loop.wav", 0, 1200},
                        Case{"Sound/InGame/bowling_ball_roll.wav", 0, 1200},
                        Case{"Sound/InGame/game_end_game_claps.wav", 3000, 1e9}}) {
    SCOPED_TRACE(c.asset);
    const auto clip = Load(c.asset);
    ASSERT_TRUE(clip);
    const double crossings = ZeroCrossingsPerSecond(*clip);
    EXPECT_GE(crossings, c.minCrossings);
    EXPECT_LE(crossings, c.maxCrossings);
  }
}
