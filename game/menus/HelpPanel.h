#pragma once
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/menus/HelpType.h"

namespace Pindrake {

class MenuMain;

// The controls explained on a panel. The whole panel is one button, so the
// page that shows it can react to a tap anywhere on it.
class HelpPanel : public engine::ui::Node {
 public:
  static constexpr const char* kAtlas = "HelpAtlas/HelpAtlas";

  HelpPanel(MenuMain& root, HelpType whichPanel);
  engine::ui::Button& Button() const { return *background; }

  engine::ui::Button* background = nullptr;
  engine::ui::Label* title = nullptr;
  std::vector<engine::ui::Sprite*> sprite;
  std::vector<engine::ui::Label*> label;

 private:
  engine::ui::Sprite* AddPicture(const std::string& element, float x, float y);
  // A caption centred at (x, y), wrapped and shrunk to `maxWidth`.
  engine::ui::Label* AddCaption(const std::string& key, float scale, float x, float y, float maxWidth);
  void BuildSinglePlayer();
  // The straight and the curved ball side by side, as every panel starts.
  void BuildSideBySide(const char* straightKey);

  MenuMain& _root;
  float _w = 0.0f, _h = 0.0f;
};

}  // namespace Pindrake
