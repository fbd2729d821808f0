#pragma once
// The bowler's history, reached from the statistics page: the latest games
// as a list (a tap opens the game's scoreboard), the trends drawn as charts,
// the pins left and made on the rack, and an export of every kept game.
#include <array>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/history/GameHistory.h"
#include "game/menus/ZorPage.h"

namespace Pindrake {

class HistoryPinsPanel;
class HistoryRow;
class HistoryTrendsPanel;
class KeptGameCard;

class HistoryPage : public ZorPage {
 public:
  static constexpr size_t kGamesListed = 20;
  enum class Tab { Games, Trends, Pins };

  explicit HistoryPage(MenuMain& root) : ZorPage(root) { name = "HistoryPage"; }
  void Start() override;
  // With a game open the back key closes it first.
  void BackKeyPressed() override;

  void ShowTab(Tab tab);
  Tab tab() const { return _tab; }
  // Opens the `index`th game of the list (0 the newest).
  void OpenGame(size_t index);
  void CloseGame();
  // Writes the history as CSV beside the preferences and says where.
  void Export();

  engine::ui::Label* heading = nullptr;
  engine::ui::Sprite* background = nullptr;
  std::array<engine::ui::Button*, 3> tabs{};
  engine::ui::Button* exportButton = nullptr;
  engine::ui::Node* gamesList = nullptr;  // the rows, or the note that there are none yet
  std::vector<HistoryRow*> rows;          // newest first
  HistoryTrendsPanel* trends = nullptr;
  HistoryPinsPanel* pins = nullptr;
  KeptGameCard* card = nullptr;  // while a game is open

 private:
  void BuildTabs(float y);
  void BuildList(glm::vec2 size);
  void ShowSections();

  GameHistory _history;  // as read when the page opened
  Tab _tab = Tab::Games;
  glm::vec2 _panelSize{0.0f};
};

}  // namespace Pindrake
