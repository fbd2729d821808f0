#pragma once
#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace Pindrake {

class MenuMain;

// A question asked before something that cannot be undone: a dark layer that
// takes every touch off the page under it, the question on a plate, and two
// buttons, the action and Cancel. Either one takes the step away again.
class ConfirmStep : public engine::ui::Node {
 public:
  ConfirmStep(MenuMain& root, const std::string& questionKey, const std::string& actionKey,
              std::function<void()> onAction);

  engine::ui::Label* question() const { return _question; }
  engine::ui::Button* action() const { return _action; }
  engine::ui::Button* cancel() const { return _cancel; }
  // Closes the step without acting (Cancel, or the back key).
  void Cancel() { Close(); }
  bool open() const { return visible; }

 private:
  void Close();
  engine::ui::Label* _question = nullptr;
  engine::ui::Button* _action = nullptr;
  engine::ui::Button* _cancel = nullptr;
};

}  // namespace Pindrake
