/*
 * Drives the game's Audio object on a test engine and checks it by what the engine's AudioSystem
 * recorded. Calls go into Player's audio, which starts clips in that system, and the tests read
 * back played(), currentMusic() and IsLoaded(). The scene passed to PlayMusic decides whether a
 * call restarts the track, and volumes are taken from the engine's prefs at the moment of each
 * start. The last test opens a device and asks SDL_mixer itself what is playing.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include <SDL_mixer.h>

#include "audio/AudioTestAssets.h"
#include "engine/audio/AudioSystem.h"
#include "game/throw/Audio.h"

using engine::AudioSystem;
using Pindrake::Audio;
using Pindrake::MusicScene;
using testing_support::AudioTestEngine;

namespace {
// The engine must stay declared before audio: audio is built from it, and members are destroyed in
// reverse order, so audio goes first.
struct Player {
  AudioTestEngine t;
  Audio audio{*t};
  AudioSystem& system() { return t->System<AudioSystem>(); }
  // Counts music starts over the whole test, not what is playing now: isMusic adds 1 for a track
  // and 0 for a sound.
  int MusicStarts() {
    int n = 0;
    for (auto& p : system().played()) n += p.isMusic;
    return n;
  }
};
}  // namespace

TEST(GameAudioMusic, ARepeatForTheSameSceneDoesNotRestart) {
  Player p;
  EXPECT_EQ(p.audio.musicScene, MusicScene::None);
  p.audio.PlayMusic("GameMusic", MusicScene::InGame);
  p.audio.PlayMusic("GameMusic", MusicScene::InGame);
  EXPECT_EQ(p.MusicStarts(), 1);
  EXPECT_EQ(p.audio.musicScene, MusicScene::InGame);
  ASSERT_TRUE(p.system().currentMusic());
  EXPECT_EQ(p.system().currentMusic()->path, "Music/GameMusic");
  EXPECT_TRUE(p.system().currentMusic()->loop);
}

TEST(GameAudioMusic, SettingsAlwaysRestartsAndIsNeverRemembered) {
  Player p;
  p.audio.PlayMusic("MenuMusic", MusicScene::MainMenu);
  p.audio.PlayMusic("MenuMusic", MusicScene::SettingsScene);
  p.audio.PlayMusic("MenuMusic", MusicScene::SettingsScene);
  EXPECT_EQ(p.MusicStarts(), 3);
  // The settings calls left MainMenu as the remembered scene, so the next MainMenu call counts as
  // a repeat and the total stays at 3.
  EXPECT_EQ(p.audio.musicScene, MusicScene::MainMenu);
  p.audio.PlayMusic("MenuMusic", MusicScene::MainMenu);
  EXPECT_EQ(p.MusicStarts(), 3) << "back on the title the music is not restarted again";

  // A different scene switches track and frees the old clip.
  p.audio.PlayMusic("GameMusic", MusicScene::InGame);
  EXPECT_EQ(p.MusicStarts(), 4);
  EXPECT_EQ(p.system().currentMusic()->path, "Music/GameMusic");
  EXPECT_FALSE(p.system().IsLoaded("Music/MenuMusic"));
}

TEST(GameAudioMusic, StopFreesTheTrackAndForgetsTheScene) {
  Player p;
  p.audio.PlayMusic("MenuMusic", MusicScene::GameOver);
  p.audio.StopMusic();
  EXPECT_EQ(p.audio.musicScene, MusicScene::None);
  EXPECT_FALSE(p.system().currentMusic());
  EXPECT_FALSE(p.system().IsLoaded("Music/MenuMusic"));
  // Same scene as before the stop, yet it starts again, because StopMusic reset the remembered
  // scene to None.
  p.audio.PlayMusic("MenuMusic", MusicScene::GameOver);
  EXPECT_EQ(p.MusicStarts(), 2);
}

TEST(GameAudioVolume, ReadFromPreferencesWhenEachSoundStarts) {
  Player p;
  auto& prefs = p.t->prefs;
  p.audio.PlaySound("InGame/pin_hit_3");  // "SFXVolume" absent
  prefs.SetFloat("SFXVolume", 0.8f);
  p.audio.PlaySound("InGame/pin_hit_3");
  prefs.SetFloat("SFXVolume", 0.3f);
  p.audio.HandleMenuButtonAudioRelease(p);  // any button type
  prefs.SetFloat("TrackVolume", 0.6f);
  p.audio.PlayMusic("MenuMusic", MusicScene::MainMenu);
  // The running track keeps 0.6. The SettingsScene call below restarts it, and that start picks up
  // 0.2.
  prefs.SetFloat("TrackVolume", 0.2f);
  EXPECT_FLOAT_EQ(p.system().currentMusic()->volume, 0.6f) << "a new volume waits for the next start";
  p.audio.PlayMusic("MenuMusic", MusicScene::SettingsScene);

  struct Expected { const char* path; float volume; };
  // In order of the calls above. The first sound has no stored volume, so it reads 0 and is still
  // recorded as played.
  const Expected expected[] = {{"Sound/InGame/pin_hit_3", 0.0f}, {"Sound/InGame/pin_hit_3", 0.8f},
                               {"Sound/Menu/button_menu_22k", 0.3f}, {"Music/MenuMusic", 0.6f},
                               {"Music/MenuMusic", 0.2f}};
  const auto& played = p.system().played();
  ASSERT_EQ(played.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(played[i].path, expected[i].path) << i;
    EXPECT_FLOAT_EQ(played[i].volume, expected[i].volume) << i;
  }
}

TEST(GameAudioFailures, MissingSoundOrTrackLogsAndPlaysNothing) {
  Player p;
  p.audio.PlaySound("InGame/no_such_clip");
  p.audio.PlayMusic("NoSuchTrack", MusicScene::InGame);
  EXPECT_TRUE(p.t->log.Contains("Sound/InGame/no_such_clip"));
  EXPECT_TRUE(p.t->log.Contains("Music/NoSuchTrack"));
  EXPECT_TRUE(p.system().played().empty());
  EXPECT_FALSE(p.system().currentMusic());
}

TEST(GameAudioDevice, PlaysAndStopsOnARealDevice) {
  Player p;
  // SDL picks its audio driver when audio is opened, so this must come before OpenDevice. The
  // dummy driver needs no sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(p.system().OpenDevice());
  p.t->prefs.SetFloat("SFXVolume", 1.0f);
  p.audio.PlaySound("InGame/bowling_ball_roll");
  // Channel -1 asks for the number of channels playing, so 1 means the sound took exactly one.
  EXPECT_EQ(Mix_Playing(-1), 1);
  p.audio.PlayMusic("GameMusic", MusicScene::InGame);
  EXPECT_TRUE(Mix_PlayingMusic());
  p.t.Frames(5);
  p.audio.StopMusic();
  EXPECT_FALSE(Mix_PlayingMusic());
}
