#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/menus/ZorPage.h"

namespace Pindrake {

class HelpPanel;
class KeyboardHelp;
class SocialMenuItems;

// The controls of a single game on a help panel, and a way home whose label
// and target depend on where the player came from.
class HelpPage : public ZorPage {
 public:
  explicit HelpPage(MenuMain& root) : ZorPage(root) { name = "HelpPage"; }
  void Start() override;

  void HandlePauseHomeButtonRelease();
  void HandelPauseInGameButtonRelease();
  void HandleExtraBackButtonRelease();

  engine::ui::Label* heading = nullptr;
  HelpPanel* helpPanel = nullptr;
  engine::ui::Button* homeButton = nullptr;
  SocialMenuItems* socialMenuItems = nullptr;
  KeyboardHelp* keyboardHelp = nullptr;  // with a keyboard at hand: its keys, under the panel

  // Where the panel's top goes: below the stage's top, and below the back button where they would meet.
  float PanelTop() const;

  static constexpr float kPanelBelowTop = 50.0f;  // points between the stage's top and the panel
};

}  // namespace Pindrake
