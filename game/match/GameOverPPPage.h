#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/menus/ZorPage.h"

namespace Pindrake {

class SurvivalResultPanel;

// The result of a game of two to four bowlers: each bowler's score, the
// winners (ties included) with trophies, play again, main menu.
class GameOverPPPage : public ZorPage {
 public:
  static constexpr const char* kAtlas = "Atlases/MultiplayerAtlas";
  // The bowlers' icons and lines sit this share of the panel below their
  // places round the panel's centre, clear of the winner line above them.
  static constexpr float kBowlersDrop = 0.07f;
  // The winners' lines stand out: gold, a size up.
  static constexpr glm::vec4 kWinnerColour{1.0f, 0.82f, 0.25f, 1.0f};
  static constexpr float kLineScale = 0.7f, kWinnerLineScale = 0.8f;

  explicit GameOverPPPage(MenuMain& root);
  ~GameOverPPPage() override;
  void Start() override;
  // Start() adds the game to the survival tallies.
  bool RebuildsOnResize() const override { return false; }
  void BackKeyPressed() override { HandleMainMenuRelease(); }

  void HandleMainMenuRelease();
  void HandlePlayAgainRelease();

  // 0-based indexes of the bowlers whose score no other bowler beats.
  static std::vector<int> Winners(const std::vector<int>& scores);
  // "Winner: Player 2", or "Tie: P1 P3 " for several.
  static std::string ResultText(const std::vector<int>& winners, const std::string& winnerText,
                                const std::string& playerText, const std::string& tieText);

  engine::ui::Node* backgroundContainer = nullptr;
  engine::ui::Sprite* background = nullptr;
  engine::ui::Sprite* gameOver = nullptr;
  engine::ui::Button* playAgain = nullptr;
  engine::ui::Button* mainMenu = nullptr;
  engine::ui::Node* iconsContainer = nullptr;
  std::vector<engine::ui::Sprite*> icons;
  std::vector<engine::ui::Sprite*> trophies;
  std::vector<engine::ui::Label*> label;
  std::vector<std::string> strings;
  std::vector<int> wonPlayers;
  glm::vec2 anchorPoint{0.0f, 0.5f};
  engine::ui::Label* result = nullptr;
  engine::ui::Label* plateTitle = nullptr;  // the words on the plate
  // A computer match's run tallies and its Winner or YouLose plate.
  std::vector<engine::ui::Label*> tallies;
  engine::ui::Sprite* survivalPlate = nullptr;
  engine::ui::Sprite* opponentIcon = nullptr;

 private:
  void AddIcons(int players, float panelW, float panelY);
  void AddScoreLines(const std::vector<int>& scores, float panelH, float panelY);
  void AddResult(const std::vector<int>& scores);
  void AddPlateTitle();
  void SetUpPassAndPlay();
  std::unique_ptr<SurvivalResultPanel> _survivalPanel;
};

}  // namespace Pindrake
