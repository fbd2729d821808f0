#pragma once
#include <glm/vec2.hpp>

#include "app/CommandLine.h"

namespace engine {
class Prefs;
}

namespace app {

// The window's size and full-screen state, kept in the preferences between
// runs of a watched window.
struct WindowMemory {
  static constexpr const char* kWidth = "WindowWidth";            // int, window points
  static constexpr const char* kHeight = "WindowHeight";          // int, window points
  static constexpr const char* kFullScreen = "WindowFullScreen";  // int 1/0

  // Puts the remembered size into `options` unless --size chose one; returns
  // whether the window last was full screen. Sizes out of --size's range are ignored.
  static bool Recall(const engine::Prefs& prefs, Options& options);
  // `windowed` is the size the window has (or goes back to) out of full screen.
  static void Remember(engine::Prefs& prefs, glm::ivec2 windowed, bool fullScreen);
};

}  // namespace app
