#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/menus/ZorPage.h"

namespace Pindrake {

class SocialMenuItems;

// Help, support by mail, rating the game, the career statistics and the
// social row.
class InfoPage : public ZorPage {
 public:
  explicit InfoPage(MenuMain& root) : ZorPage(root) { name = "InfoPage"; }
  void Start() override;

  void HandleHelpButtonRelease();
  void HandleSupportButtonRelease();
  void HandleRateGameButtonRelease();
  void HandleStatisticsButtonRelease();

  engine::ui::Label* heading = nullptr;
  engine::ui::Node* mainButtonContainer = nullptr;
  SocialMenuItems* socialMenuItems = nullptr;
  engine::ui::Button* help = nullptr;
  engine::ui::Button* support = nullptr;
  engine::ui::Button* rateGame = nullptr;
  // Until the alley and ball selection page offers it, the statistics are reached from here.
  engine::ui::Button* statistics = nullptr;

  // The game's name, what it is and its version, between the heading and the buttons
  // (not over a game, where that room belongs to the lane).
  engine::ui::Node* about = nullptr;

  static constexpr float kContainerY = -20.0f;

 private:
  void AddAbout();
  void FitOverGame();
};

}  // namespace Pindrake
