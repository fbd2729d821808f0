#include "engine/platform/browser/BrowserPage.h"

#include <emscripten.h>

#include "engine/Engine.h"

namespace engine::BrowserPage {

void AttachSaves(Engine& engine) {
  // The page takes the tab lock before the program starts.
  const bool elsewhere = EM_ASM_INT({ return Module.pindrake && Module.pindrake.savesElsewhere ? 1 : 0; }) != 0;
  if (elsewhere) engine.prefs.HeldElsewhere("another tab");
  // What the game saves reaches lasting storage from the page's side (web/runtime.js).
}

bool TouchOnly() {
  return EM_ASM_INT({ return window.matchMedia && window.matchMedia('(pointer: coarse)').matches ? 1 : 0; }) != 0;
}

void Ended(const std::string& why) {
  EM_ASM(
      {
        if (Module.pindrake) Module.pindrake.ended(UTF8ToString($0));
      },
      why.c_str());
}

}  // namespace engine::BrowserPage
