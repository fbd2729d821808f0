#pragma once
#include <string>

namespace engine { class Engine; }

namespace Pindrake {

// The kind of scene whose music is playing.
enum class MusicScene { MainMenu = 0, InGame = 1, GameOver = 2, SettingsScene = 3, None = 4 };

// The game's sound player: effects under "Sound/", music under "Music/", each at
// the volume the player set, read when the sound starts. Owned by the menu root;
// a new root starts with no music recorded, so its first track always starts.
class Audio {
 public:
  explicit Audio(engine::Engine& engine) : _engine(engine) {}

  void PlaySound(const std::string& filename);
  // An effect that repeats until the audio system is told to let it go; the
  // handle is the audio system's (0 when it did not start).
  int PlayLoop(const std::string& filename, float fadeInSeconds);
  // Starts the track for a kind of scene unless that kind's music already plays.
  // SettingsScene is never remembered: it always restarts the track (so a new
  // music volume applies at once) and the scene before it still counts as playing.
  void PlayMusic(const std::string& filename, MusicScene tempMusicScene);
  // Stops the music and frees its clip.
  void StopMusic();

  // A second release handler for menu buttons: the click sounds whatever else
  // the button does. Any button type will do; only the release matters.
  template <class Button>
  void HandleMenuButtonAudioRelease(const Button& /*button*/) { PlaySound(kMenuButtonSound); }

  MusicScene musicScene = MusicScene::None;

  static constexpr const char* kMenuButtonSound = "Menu/button_menu_22k";

 private:
  float EffectVolume() const;
  engine::Engine& _engine;
};

}  // namespace Pindrake
