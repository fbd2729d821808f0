#pragma once
// The survival run's page: the opponent to play now in front, the one just
// beaten on the left and the next on the right, "Vs", and the start button.
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/menus/ZorPage.h"

namespace Pindrake {

class SecondaryMenuItems;
class SurvivalModePanel;

class SurvivalModePage : public ZorPage {
 public:
  static constexpr const char* kAtlas = "Atlases/SurvivalAtlas";
  static constexpr const char* kBallAtlas = "BallSkinsAtlas/BallSkinsAtlas";
  static constexpr float kContainerY = -20.0f;
  static constexpr float kSideX = 50.0f;
  static constexpr float kSideScale = 0.9f;

  explicit SurvivalModePage(MenuMain& root);
  void Start() override;
  // As the back button; opened from a won game's result, where there is no
  // back button, it leads to the main menu rather than back to that result.
  void BackKeyPressed() override;

  void HandleStartGameButtonRelease();
  void HandleExtraBackButtonRelease();
  void HandleUnloadAtlas();
  void SetupMainMenuButtons();
  void SetupSurvivalPanels();

  engine::ui::Node* mainButtonContainer = nullptr;
  std::vector<SurvivalModePanel*> survivalModePanel;  // beaten, next, then current (in front)
  SecondaryMenuItems* secondaryMenuItems = nullptr;
  engine::ui::Sprite* Vs = nullptr;
  engine::ui::Button* startGame = nullptr;
  engine::ui::Label* heading = nullptr;     // which challenger of how many
  engine::ui::Label* difficulty = nullptr;  // under the heading
  int level = 0;

 private:
  SurvivalModePanel* AddPanel(const std::string& id, float x, float y, float scale);
  // The heading and the difficulty line; returns the stage y under them.
  float AddHeadings(int challengers, int difficultyLevel);
};

}  // namespace Pindrake
