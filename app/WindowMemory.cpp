/*
 * Carries the window's size and full-screen flag between runs: Recall reads them before the window
 * opens, and Remember stores them after the loop ends.
 */
#include "app/WindowMemory.h"

#include "engine/Prefs.h"

namespace app {

namespace {
// The same bounds --size takes.
constexpr int kSmallest = 64;
constexpr int kLargest = 8192;
bool Usable(int n) { return n >= kSmallest && n <= kLargest; }
}  // namespace

bool WindowMemory::Recall(const engine::Prefs& prefs, Options& options) {
  const int w = prefs.GetInt(kWidth), h = prefs.GetInt(kHeight);
  if (!options.sizeGiven && Usable(w) && Usable(h)) {
    options.width = w;
    options.height = h;
  }
  return prefs.GetInt(kFullScreen) == 1;
}

void WindowMemory::Remember(engine::Prefs& prefs, glm::ivec2 windowed, bool fullScreen) {
  // An unusable size leaves the stored pair as it was, while the full-screen flag is still
  // written.
  if (Usable(windowed.x) && Usable(windowed.y)) {
    prefs.SetInt(kWidth, windowed.x);
    prefs.SetInt(kHeight, windowed.y);
  }
  prefs.SetInt(kFullScreen, fullScreen ? 1 : 0);
}

}  // namespace app
