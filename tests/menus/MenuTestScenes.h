#pragma once
// Headless scenes with a real menu root: the game scene's match objects with a
// scripted rack, a practice-like scene without a match controller, and the
// real result and menu scenes. Taps and keys go through the engine's input.
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/match/GameController.h"
#include "game/menus/MenuMain.h"
#include "match/MatchFlowFixture.h"
#include "support/TestEngine.h"

namespace menu_test {

struct MenuScenes {
  testing_support::TestEngine t;
  match_test::ScriptedPins* pins = nullptr;

  MenuScenes();
  // Sets the mode keys, loads the scene and lets the root start.
  void Load(const std::string& scene, int players = 1);

  Pindrake::MenuMain& root();
  Pindrake::GameController* controller();
  Pindrake::ZorPageType page() { return root().currentPageType(); }
  template <class T> T* PageAs() { return dynamic_cast<T*>(root().currentPage()); }

  // A finger down and up on the button's centre, or at a stage point.
  void Tap(const engine::ui::Button& button);
  void TapAt(glm::vec2 stagePoint);
  void PressKey(engine::Key key);
  // Lets any slide finish.
  void Settle() { t.RunFor(0.4f); }
  bool MessagesDone();
  void WaitForMessages() { t.RunUntil([this] { return MessagesDone(); }, 10.0f); }
  // One ball knocking `count` pins, and the messages that follow.
  void Bowl(int count);

  std::vector<std::string> Sounds();
  void ClearSounds();
  int CountSound(const std::string& path);
};

}  // namespace menu_test
