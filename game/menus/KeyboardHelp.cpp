/*
 * Makes a title and one label per key group and stacks them around the node's centre. The
 * constructor fits the labels first and places them in a second pass, because the starting height
 * depends on the sum of all lines.
 */
#include "game/menus/KeyboardHelp.h"

#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"

namespace Pindrake {

namespace {
constexpr const char* kTitleKey = "LabelTitleKeys";
constexpr const char* kLineKeys[] = {"KeysSlide", "KeysAimSwitch", "KeysAim", "KeysThrow", "KeysWindow"};
constexpr float kTitleScale = 0.75f;
constexpr float kLineScale = 0.52f;
constexpr float kLineGap = 1.0f;  // points between lines
}  // namespace

KeyboardHelp::KeyboardHelp(MenuMain& root, float maxWidth) {
  name = "KeyboardHelp";
  auto add = [&](const char* key, float scale) {
    auto label = PageWidgets::MakePanelLabel(root, root.GetString(key));
    // Set before FitWidth, which multiplies the scale it finds.
    label->scale = glm::vec2(scale);
    PageWidgets::FitWidth(*label, maxWidth);
    lines.push_back(AddChild(std::move(label)));
  };
  add(kTitleKey, kTitleScale);
  for (const char* key : kLineKeys) add(key, kLineScale);
  for (const auto* line : lines) _height += line->height() + kLineGap;
  // Top to bottom, the block centred on the node.
  float y = 0.5f * _height;
  // Six lines of 10 points make _height 66, so y starts at 33 and the first two centres are 28 and
  // 17.
  for (auto* line : lines) {
    line->SetPosition(0.0f, y - 0.5f * line->height());
    y -= line->height() + kLineGap;
  }
}

}  // namespace Pindrake
