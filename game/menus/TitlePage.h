#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/menus/ZorPage.h"

namespace Pindrake {

class SecondaryMenuItems;

// The front door: the name on its banner over a lane picture, then play, vs,
// pass and play, practice, and the settings and information icons.
class TitlePage : public ZorPage {
 public:
  static constexpr const char* kAtlas = "Atlases/TitleAtlas";

  explicit TitlePage(MenuMain& root);
  void Start() override;

  void HandlePlayButtonRelease();
  void HandleVSButtonRelease();
  void HandlePassAndPlayButtonRelease();
  void HandlePracticeButtonRelease();

  engine::ui::Node* mainButtonContainer = nullptr;
  SecondaryMenuItems* secondaryMenuItems = nullptr;
  engine::ui::Button* play = nullptr;
  engine::ui::Button* vs = nullptr;
  engine::ui::Button* bowlingWithFriends = nullptr;
  engine::ui::Button* practice = nullptr;
  engine::ui::Sprite* picture = nullptr;
  engine::ui::Sprite* banner = nullptr;
  engine::ui::Label* logo = nullptr;

  static constexpr float kContainerY = -30.0f;
  static constexpr int kMainButtons = 4;

 private:
  void AddArt(float buttonsTop);
  engine::ui::Button* AddButton(std::unique_ptr<engine::ui::Button> button, void (TitlePage::*handler)());
  // Forward moves push this page first.
  void GoForward(ZorPageType page);
};

}  // namespace Pindrake
