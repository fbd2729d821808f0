#pragma once
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Node.h"
#include "engine/ui/Sprite.h"
#include "game/common/GoalNames.h"

namespace Pindrake {

class MenuMain;

// The message of a goal just earned: its badge beside "Goal reached" and the
// goal's name, on the notices' dark plate, as wide as the stage allows.
class GoalToast : public engine::ui::Node {
 public:
  static constexpr const char* kName = "GoalToast";
  static constexpr const char* kAtlas = "Atlases/GoalsAtlas";
  static constexpr float kMostWidth = 260.0f;  // a landscape stage keeps it a message, not a banner

  // At most `maxWidth` points wide.
  GoalToast(MenuMain& root, Goal goal, float maxWidth);

  Goal goal() const { return _goal; }
  float plateHeight() const { return _plate->size.y; }
  float plateWidth() const { return _plate->size.x; }
  engine::ui::Label* heading() const { return _heading; }
  engine::ui::Label* title() const { return _title; }
  engine::ui::Sprite* badge() const { return _badge; }

 private:
  Goal _goal;
  engine::ui::Sprite* _plate = nullptr;
  engine::ui::Sprite* _badge = nullptr;
  engine::ui::Label* _heading = nullptr;
  engine::ui::Label* _title = nullptr;
};

}  // namespace Pindrake
