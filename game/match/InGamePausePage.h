#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/menus/ZorPage.h"

namespace Pindrake {

class SecondaryMenuItems;

// The pause page: its heading, then resume, main menu, alley and ball,
// settings and information, all above the ball.
class InGamePausePage : public ZorPage {
 public:
  explicit InGamePausePage(MenuMain& root) : ZorPage(root) { name = "InGamePausePage"; }
  void Start() override;

  void HandleResumeGameRelease();
  void HandleMainMenuRelease();
  void HandleAlleyBallSelectRelease();

  engine::ui::Node* mainButtonContainer = nullptr;
  SecondaryMenuItems* secondaryMenuItems = nullptr;
  engine::ui::Button* resumeGame = nullptr;
  engine::ui::Button* mainMenu = nullptr;
  engine::ui::Button* alleyBallSelect = nullptr;
  engine::ui::Label* heading = nullptr;

  static constexpr float kContainerY = -30.0f;
};

}  // namespace Pindrake
