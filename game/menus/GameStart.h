#pragma once
#include <string>

namespace Pindrake {

class MenuMain;

// The set-up a menu writes before it loads a game scene, which reads it from
// the preferences when it starts.
struct GameStart {
  int numberOfPlayers = 1;
  bool paused = true;
  // Single and pass-and-play games also switch a survival run's flag off.
  bool clearSurvival = true;
  std::string scene = "main";

  // Writes the set-up and loads the scene in the background.
  void Begin(MenuMain& root) const;
};

}  // namespace Pindrake
