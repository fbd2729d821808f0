// How the generated sounds sit against each other when the game plays them
// together: the pin crash over the ball still rolling into the pins.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "assets/SoundClip.h"
#include "game/throw/BallRollSound.h"
#include "game/throw/ThrowSceneValues.h"

using testing_support::Db;
using testing_support::LoadGeneratedSound;
using testing_support::LoudestRms;
using testing_support::Rms;

namespace {

// Loudness is compared over half a second: the length of the crash's burst.
constexpr double kWindowSeconds = 0.5;

// RMS of what lies above `hz`.
double RmsAbove(const testing_support::SoundClip& clip, double hz) {
  const auto high = testing_support::Filtered(clip.channel.at(0), testing_support::Pass::High, hz, clip.rate);
  return Rms(high, 0, high.size());
}

}  // namespace

TEST(GeneratedSoundMix, StartChimeIsNoShrillerThanTheInGameStingers) {
  constexpr double kTrebleHz = 5000.0;
  const auto chime = LoadGeneratedSound("Sound/Menu/start_game_22k.wav");
  ASSERT_TRUE(chime);
  const double chimeDb = Db(RmsAbove(*chime, kTrebleHz));
  for (const char* stinger : {"message_strike", "message_perfect"}) {
    SCOPED_TRACE(stinger);
    const auto clip = LoadGeneratedSound(std::string("Sound/InGame/") + stinger + ".wav");
    ASSERT_TRUE(clip);
    EXPECT_LE(chimeDb, Db(RmsAbove(*clip, kTrebleHz)));
  }
}

TEST(GeneratedSoundMix, EveryPinCrashRisesAtLeastSixDecibelsOverTheRollUnderIt) {
  const auto loop = LoadGeneratedSound("Sound/InGame/bowling_ball_roll_loop.wav");
  const auto start = LoadGeneratedSound("Sound/InGame/bowling_ball_roll.wav");
  ASSERT_TRUE(loop && start);
  // Under the crash: the loop at the most the game ever plays it (its gain
  // for a ball at full speed is 1), plus whatever of the launch sound still
  // rings when the ball can first reach the pins, at the end of its path.
  ASSERT_FLOAT_EQ(Pindrake::BallRollSound::GainForSpeed(1e6f), 1.0f);
  const auto& s = start->channel[0];
  const size_t arrival = size_t(Pindrake::ThrowSceneValues::kPathDuration * start->rate);
  const size_t window = size_t(kWindowSeconds * start->rate);
  const double launchTail = arrival < s.size() ? Rms(s, arrival, window) : 0.0;
  const double loopRms = Rms(loop->channel[0], 0, loop->channel[0].size());
  const double rollDb = 10.0 * std::log10(loopRms * loopRms + launchTail * launchTail);

  for (const char* crash : {"pin_hit_0", "pin_hit_1", "pin_hit_3", "pin_hit_5-7", "pin_hit_10"}) {
    SCOPED_TRACE(crash);
    const auto clip = LoadGeneratedSound(std::string("Sound/InGame/") + crash + ".wav");
    ASSERT_TRUE(clip);
    EXPECT_GE(Db(LoudestRms(*clip, kWindowSeconds)) - rollDb, 6.0) << "roll " << rollDb << " dBFS";
  }
}
