/*
 * Exercises AudioSystem in two modes: without a device, where the tests read back what it recorded
 * as played, and with SDL's dummy device, where they also ask SDL_mixer what is really sounding.
 * Each test builds its own AudioTestEngine, and loop fades are checked by running that engine's
 * clock forward. The device tests count effects and loops with Mix_Playing(-1), which leaves music
 * out; music is asked for through Mix_PlayingMusic.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <vector>

#include <SDL_mixer.h>

#include "audio/AudioTestAssets.h"
#include "engine/audio/AudioSystem.h"

using engine::AudioSystem;
using testing_support::AudioTestEngine;

namespace {
const std::string kHit = "Sound/InGame/pin_hit_3";
const std::string kRoll = "Sound/InGame/bowling_ball_roll";
const std::string kMenu = "Music/MenuMusic";
const std::string kGame = "Music/GameMusic";

// A silent device, whatever the environment asks for.
bool OpenDummyDevice(AudioSystem& audio) {
  // SDL reads the driver name when its audio starts, so this has to come before OpenDevice; the 1
  // overwrites a value already set.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  return audio.OpenDevice();
}
}  // namespace

TEST(AudioSystemRecording, EffectsOverlapAndKeepTheirOwnClampedVolume) {
  AudioTestEngine t;
  auto& audio = t->System<AudioSystem>();
  EXPECT_FALSE(audio.deviceOpen());
  // Moves the clock off zero, so the recorded times below prove they come from the engine and are
  // not just defaults.
  t.RunFor(0.5f);
  struct Case { std::string path; float asked, recorded; };
  // Volumes are held to 0..1: 1.5 is recorded as 1 and -0.2 as 0. NaN compares false with
  // everything, so it needs its own case, and it must come out as silence.
  const Case cases[] = {{kHit, 0.25f, 0.25f}, {kRoll, 1.5f, 1.0f}, {kHit, -0.2f, 0.0f}, {kHit, NAN, 0.0f}};
  for (auto& c : cases) EXPECT_TRUE(audio.PlayEffect(c.path, c.asked)) << c.path;
  ASSERT_EQ(audio.played().size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& p = audio.played()[i];
    EXPECT_EQ(p.path, cases[i].path);
    EXPECT_FLOAT_EQ(p.volume, cases[i].recorded);
    EXPECT_FALSE(p.isMusic);
    EXPECT_FALSE(p.loop);
    EXPECT_NEAR(p.time, 0.5f, 1e-3f);
  }
  EXPECT_FALSE(audio.currentMusic());
  EXPECT_TRUE(audio.IsLoaded(kHit));
}

TEST(AudioSystemRecording, OneMusicAtATime) {
  AudioTestEngine t;
  auto& audio = t->System<AudioSystem>();
  ASSERT_TRUE(audio.PlayMusic(kMenu, 0.5f));
  // Differs from the first track in path, volume and looping, so a field left over from the old
  // music would show.
  ASSERT_TRUE(audio.PlayMusic(kGame, 0.7f, false));
  ASSERT_TRUE(audio.currentMusic());
  EXPECT_EQ(audio.currentMusic()->path, kGame);
  EXPECT_FLOAT_EQ(audio.currentMusic()->volume, 0.7f);
  EXPECT_FALSE(audio.currentMusic()->loop);
  // The first record is kMenu, played without a loop argument: music loops unless told otherwise.
  EXPECT_TRUE(audio.played().front().isMusic);
  EXPECT_TRUE(audio.played().front().loop);

  audio.StopMusic();
  EXPECT_FALSE(audio.currentMusic());
  EXPECT_TRUE(audio.IsLoaded(kGame));  // stopping keeps the clip cached

  ASSERT_TRUE(audio.PlayMusic(kMenu, 0.5f));
  audio.Unload(kMenu);
  EXPECT_FALSE(audio.currentMusic()) << "unloading the playing music stops it";
  EXPECT_FALSE(audio.IsLoaded(kMenu));

  // Caches an effect beside the music, so UnloadAll has to clear both kinds.
  audio.PlayEffect(kHit, 1.0f);
  audio.PlayMusic(kGame, 1.0f);
  audio.UnloadAll();
  EXPECT_FALSE(audio.IsLoaded(kHit));
  EXPECT_FALSE(audio.IsLoaded(kGame));
  EXPECT_FALSE(audio.currentMusic());
}

TEST(AudioSystemRecording, MissingClipLogsAndPlaysNothing) {
  AudioTestEngine t;
  auto& audio = t->System<AudioSystem>();
  ASSERT_TRUE(audio.PlayMusic(kMenu, 0.5f));
  EXPECT_FALSE(audio.PlayEffect("Sound/InGame/no_such_clip", 1.0f));
  EXPECT_FALSE(audio.PlayMusic("Music/NoSuchTrack", 1.0f));
  EXPECT_FALSE(audio.PlayEffect("../Music/MenuMusic", 1.0f)) << "paths stay inside the asset roots";
  EXPECT_TRUE(t->log.Contains("audio clip not found: Sound/InGame/no_such_clip"));
  EXPECT_TRUE(t->log.Contains("audio clip not found: Music/NoSuchTrack"));
  // Only the menu music is recorded; the three failed calls add nothing.
  EXPECT_EQ(audio.played().size(), 1u);
  ASSERT_TRUE(audio.currentMusic());
  EXPECT_EQ(audio.currentMusic()->path, kMenu) << "a missing track leaves the music alone";
  EXPECT_FALSE(audio.IsLoaded("Sound/InGame/no_such_clip"));
}

TEST(AudioSystemRecording, LoopVolumeFollowsUntilItsFadeIsOver) {
  AudioTestEngine t;
  auto& audio = t->System<AudioSystem>();
  const int roll = audio.PlayLoop(kRoll, 1.5f, 0.05f);
  const int other = audio.PlayLoop(kHit, 0.5f, 0.0f);
  // Zero is the handle of a loop that did not start, as the last line of this test shows, so a
  // real handle is never 0.
  ASSERT_NE(roll, 0);
  ASSERT_NE(other, 0);
  EXPECT_NE(roll, other);
  EXPECT_TRUE(audio.played().back().loop);
  EXPECT_FALSE(audio.played().back().isMusic);
  EXPECT_FLOAT_EQ(audio.Loop(roll)->volume, 1.0f) << "clamped";
  audio.SetLoopVolume(roll, 0.3f);
  EXPECT_FLOAT_EQ(audio.Loop(roll)->volume, 0.3f);
  EXPECT_FLOAT_EQ(audio.Loop(other)->volume, 0.5f);

  audio.FadeOutLoop(roll, 0.4f);
  ASSERT_TRUE(audio.Loop(roll));
  EXPECT_TRUE(audio.Loop(roll)->fading);
  audio.SetLoopVolume(roll, 0.9f);
  EXPECT_FLOAT_EQ(audio.Loop(roll)->volume, 0.3f) << "a fading loop keeps fading";
  // 0.3 s lies inside the 0.4 s fade; the further 0.15 s brings it to 0.45 s, just past the end.
  t.RunFor(0.3f);
  EXPECT_TRUE(audio.Loop(roll)) << "still fading";
  t.RunFor(0.15f);
  EXPECT_FALSE(audio.Loop(roll)) << "gone once the fade is over";
  EXPECT_TRUE(audio.Loop(other));

  audio.Unload(kHit);
  EXPECT_FALSE(audio.Loop(other)) << "unloading its clip ends a loop";
  EXPECT_EQ(audio.PlayLoop("Sound/InGame/no_such_clip", 1.0f, 0.0f), 0);
}

TEST(AudioSystemDevice, LoopsKeepTheirOwnChannelsAgainstAnyNumberOfEffects) {
  AudioTestEngine t;
  auto& audio = t->System<AudioSystem>();
  ASSERT_TRUE(OpenDummyDevice(audio));
  const int roll = audio.PlayLoop(kRoll, 0.5f, 0.05f);
  ASSERT_NE(roll, 0);
  // -1 asks for the number of channels playing, here the roll alone.
  EXPECT_EQ(Mix_Playing(-1), 1);
  // Eight more effects than there are channels for them, so the last eight each need a channel
  // that is already busy.
  for (int i = 0; i < AudioSystem::kEffectChannels + 8; ++i) EXPECT_TRUE(audio.PlayEffect(kHit, 0.1f));
  EXPECT_EQ(Mix_Playing(-1), AudioSystem::kEffectChannels + 1) << "the oldest effect gives way, never the loop";

  std::vector<int> loops{roll};
  // Starts at 1 because `roll` already holds one loop channel; this fills the rest.
  for (int i = 1; i < AudioSystem::kLoopChannels; ++i) loops.push_back(audio.PlayLoop(kRoll, 0.5f, 0.0f));
  for (int loop : loops) EXPECT_NE(loop, 0);
  EXPECT_EQ(audio.PlayLoop(kRoll, 0.5f, 0.0f), 0) << "every loop channel is busy";
  EXPECT_TRUE(t->log.Contains("audio loop did not start"));

  audio.Unload(kHit);
  // The effects stop with their clip, while the loops, which play kRoll, all go on.
  EXPECT_EQ(Mix_Playing(-1), AudioSystem::kLoopChannels);
  for (int loop : loops) audio.FadeOutLoop(loop, 0.0f);
  EXPECT_EQ(Mix_Playing(-1), 0) << "a fade of no length stops at once";
  EXPECT_NE(audio.PlayLoop(kRoll, 0.5f, 0.0f), 0) << "a freed loop channel is used again";
}

TEST(AudioSystemDevice, DummyDevicePlaysRealClipsThroughTheMixer) {
  AudioTestEngine t;
  auto& audio = t->System<AudioSystem>();
  // Both calls are recorded with no device open; opening it must revive the music but not the
  // effect.
  audio.PlayEffect(kHit, 0.5f);  // cached before the device exists: decoded once it does
  audio.PlayMusic(kGame, 0.4f);
  ASSERT_TRUE(OpenDummyDevice(audio)) << (t->log.Recent().empty() ? "" : t->log.Recent().back().text);
  EXPECT_TRUE(audio.deviceOpen());
  EXPECT_TRUE(Mix_PlayingMusic()) << "looping music started earlier is heard once the device opens";
  EXPECT_EQ(Mix_Playing(-1), 0) << "a one-shot effect from before is over";

  ASSERT_TRUE(audio.PlayEffect(kHit, 0.5f));
  ASSERT_TRUE(audio.PlayEffect(kRoll, 0.25f));
  EXPECT_EQ(Mix_Playing(-1), 2) << "effects overlap";
  ASSERT_TRUE(audio.PlayMusic(kMenu, 0.4f));
  EXPECT_TRUE(Mix_PlayingMusic());
  // The volume is rounded to the mixer's integer scale of 128: 0.4 * 128 + 0.5 = 51.7, which
  // truncates to 51.
  EXPECT_EQ(Mix_VolumeMusic(-1), static_cast<int>(0.4f * MIX_MAX_VOLUME + 0.5f));
  ASSERT_TRUE(audio.PlayMusic(kGame, 0.4f));
  t.Frames(10);
  EXPECT_TRUE(Mix_PlayingMusic());
  // Two plays from before the device opened and four since: kHit, kRoll, kMenu and kGame.
  EXPECT_EQ(audio.played().size(), 6u) << "the device does not stop the recording";

  // More effects than channels: the oldest gives way, none is refused.
  for (int i = 0; i < AudioSystem::kEffectChannels + 8; ++i) EXPECT_TRUE(audio.PlayEffect(kHit, 0.1f));
  EXPECT_EQ(Mix_Playing(-1), AudioSystem::kEffectChannels);

  audio.StopMusic();
  EXPECT_FALSE(Mix_PlayingMusic());
  // Effects are still sounding here, so unloading has to stop their channels before the samples
  // they read are freed.
  audio.Unload(kHit);
  audio.Unload(kRoll);
  EXPECT_EQ(Mix_Playing(-1), 0) << "freeing clips silences their channels";

  audio.CloseDevice();
  EXPECT_FALSE(audio.deviceOpen());
  EXPECT_TRUE(audio.PlayEffect(kRoll, 1.0f)) << "without a device play still records";
}

TEST(AudioSystemDevice, UndecodableClipLogsAndPlaysNothing) {
  AudioTestEngine t;
  // The file exists, so the lookup succeeds and the failure comes from decoding, which logs a
  // different message than a missing clip. The temporary stream closes at the end of the
  // statement, so the text is on disk before anything reads it.
  std::ofstream(t.root / "Sound" / "broken.wav") << "not a sound";  // shorter than any header
  auto& audio = t->System<AudioSystem>();
  ASSERT_TRUE(OpenDummyDevice(audio));
  EXPECT_FALSE(audio.PlayEffect("Sound/broken", 1.0f));
  EXPECT_TRUE(t->log.Contains("audio clip unreadable: Sound/broken"));
  ASSERT_TRUE(audio.PlayMusic(kMenu, 1.0f));
  EXPECT_FALSE(audio.PlayMusic("Sound/broken", 1.0f));
  EXPECT_TRUE(Mix_PlayingMusic()) << "the music that plays is kept";
  // Only the menu music counts; neither attempt at the broken clip is recorded.
  EXPECT_EQ(audio.played().size(), 1u);
}
