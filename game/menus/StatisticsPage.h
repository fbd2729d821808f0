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

class ConfirmStep;

// The player's career records, one line each, what they count, a button to
// the history of kept games, and one that resets the records once the player
// has confirmed it.
class StatisticsPage : public ZorPage {
 public:
  explicit StatisticsPage(MenuMain& root) : ZorPage(root) { name = "StatisticsPage"; }
  void Start() override;
  // While the reset is being confirmed the back key cancels it.
  void BackKeyPressed() override;

  // The reset button asks first; the records go only when the player confirms.
  void AskToReset();
  // The kept games, their charts and their export.
  void OpenHistory();
  void HandleResetButtonRelease();
  void SetupStrings();
  void SetupLabel();
  void ResetStrings();
  void ResetLabel();

  engine::ui::Label* heading = nullptr;
  engine::ui::Sprite* background = nullptr;
  engine::ui::Button* history = nullptr;
  engine::ui::Button* reset = nullptr;
  ConfirmStep* confirmReset = nullptr;  // while the reset is asked about
  engine::ui::Label* scope = nullptr;   // which games the records count
  std::vector<engine::ui::Label*> label;
  std::vector<std::string> strings;
  glm::vec2 anchorPoint{0.0f, 0.5f};

  // Text key and preference key of each line, top to bottom.
  static constexpr std::array<std::pair<const char*, const char*>, 8> kLines = {{
      {"LabelBestScore", "Best Score"},
      {"LabelCareerAverage", "Average Score"},
      {"LabelMostStrikes", "Most Strikes"},
      {"LabelMostSpares", "Most Spares"},
      {"LabelMostGutters", "Most Gutters"},
      {"LabelConsecutiveStrikes", "Most Strikes In Row"},
      {"LabelConsecutiveSpares", "Most Spares In Row"},
      {"LabelTotalFramesPlayed", "Frames Bowled"},
  }};
  // What a reset sets to 0; the recent game totals are kept, so the next
  // single game works the average out from them again.
  static constexpr std::array<const char*, 9> kResetKeys = {
      "Best Score",        "Average Score",       "Most Strikes",       "Most Spares",  "Most Gutters",
      "Number of Gutters", "Most Strikes In Row", "Most Spares In Row", "Frames Bowled"};
};

}  // namespace Pindrake
