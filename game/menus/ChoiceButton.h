#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/Node.h"

namespace engine {
class Prefs;
namespace ui {
class Button;
class Label;
}  // namespace ui
}  // namespace engine

namespace Pindrake {

class MenuMain;

// One stored choice on a settings panel: its name on the left and a button
// showing the current choice; a tap takes the next one round and stores its
// index. The node sits at the button's centre.
class ChoiceButton : public engine::ui::Node {
 public:
  struct Setting {
    std::string labelKey;                 // the setting's name (string-table key)
    std::string prefKey;                  // stores the choice's index, an int
    std::vector<std::string> choiceKeys;  // the choices' names, in stored order
    int defaultChoice = 0;                // what a missing or unknown stored value reads as
  };
  struct Layout {
    float labelX = 0.0f;         // the label's right edge, left of the button's centre
    float labelMaxWidth = 0.0f;  // the label shrinks to stay within this
    float labelScale = 1.0f;
    glm::vec2 buttonScale{1.0f};
  };

  ChoiceButton(MenuMain& root, Setting setting, const Layout& layout);

  // The stored choice, read as the setting describes it.
  static int Stored(const engine::Prefs& prefs, const Setting& setting);
  int choice() const;

  engine::ui::Button* button = nullptr;
  engine::ui::Label* label = nullptr;
  // After a tap has stored the new choice.
  std::function<void(int)> onChange;

 private:
  void Show();
  MenuMain& _root;
  Setting _setting;
};

}  // namespace Pindrake
