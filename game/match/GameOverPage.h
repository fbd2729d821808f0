#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/menus/ZorPage.h"

namespace Pindrake {

// The result of a one-bowler game: the final score as the panel's heading with
// its number large, the other seven lines below, play again, main menu.
class GameOverPage : public ZorPage {
 public:
  explicit GameOverPage(MenuMain& root) : ZorPage(root) { name = "GameOverPage"; }
  void Start() override;
  // Start() logs the level's end.
  bool RebuildsOnResize() const override { return false; }
  void BackKeyPressed() override { HandleMainMenuRelease(); }

  void HandleMainMenuRelease();
  void HandlePlayAgainRelease();

  engine::ui::Sprite* background = nullptr;
  engine::ui::Button* playAgain = nullptr;
  engine::ui::Button* mainMenu = nullptr;
  std::vector<engine::ui::Label*> label;  // the heading, then the seven lines
  engine::ui::Label* finalScore = nullptr;
  std::vector<std::string> strings;
  glm::vec2 anchorPoint{0.0f, 0.5f};

  // Text key and preference key of each result line, top to bottom.
  static constexpr std::array<std::pair<const char*, const char*>, 8> kLines = {{
      {"LabelFinalScore", "Player0TotalScore"},
      {"LabelTotalStrikes", "Player0TotalStrikes"},
      {"LabelTotalSpares", "Player0TotalSpares"},
      {"LabelTotalGutters", "Player0TotalGutters"},
      {"LabelConsecutiveStrikes", "Player0ConsecutiveStrikes"},
      {"LabelConsecutiveSpares", "Player0ConsecutiveSpares"},
      {"LabelCareerAverage", "Player0AverageScore"},
      {"LabelTotalFramesPlayed", "Player0FramesBowled"},
  }};
  // The career lines stand a little apart from the game's.
  static constexpr size_t kLastGameLine = 5;
};

}  // namespace Pindrake
