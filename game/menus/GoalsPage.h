#pragma once
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/match/GoalRules.h"
#include "game/menus/ZorPage.h"

namespace Pindrake {

// Every goal with its badge, its name, how to reach it and whether it has
// been reached, a few to a sheet with arrows between the sheets. A goal not
// yet reached shows its badge hollow and says so in words as well.
class GoalsPage : public ZorPage {
 public:
  static constexpr int kPerSheet = 7;
  static constexpr int kSheets = (kGoalCount + kPerSheet - 1) / kPerSheet;

  explicit GoalsPage(MenuMain& root);
  void Start() override;

  void ShowSheet(int sheet);
  int sheet() const { return _sheet; }

  struct Row {
    Goal goal;
    engine::ui::Sprite* badge = nullptr;
    engine::ui::Label* title = nullptr;
    engine::ui::Label* how = nullptr;
    engine::ui::Label* status = nullptr;
  };

  engine::ui::Label* heading = nullptr;
  engine::ui::Label* tally = nullptr;  // how many of all are reached
  engine::ui::Sprite* background = nullptr;
  engine::ui::Button* previous = nullptr;
  engine::ui::Button* next = nullptr;
  engine::ui::Label* sheetNumber = nullptr;
  engine::ui::Label* note = nullptr;  // practice counts for nothing
  std::vector<Row> rows;              // the sheet on show

 private:
  void AddRow(Goal goal, float y, float rowHeight);

  GoalSet _earned;
  int _sheet = 0;
  engine::ui::Node* _sheetNode = nullptr;
};

}  // namespace Pindrake
