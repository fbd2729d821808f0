#include "game/menus/KeyboardHelp.h"

#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"

namespace Pindrake {

namespace {
constexpr const char* kTitleKey = "LabelTitleKeys";
constexpr const char* kLineKeys[] = {"KeysSlide", "KeysAimSwitch", "KeysAim", "KeysThrow", "KeysConfirm", "KeysWindow"};
constexpr const char* kPadTitleKey = "LabelTitlePad";
constexpr const char* kPadLineKeys[] = {"PadSlideAim", "PadAimSwitch", "PadThrow", "PadHook", "PadMenus"};
constexpr float kTitleScale = 0.75f;
constexpr float kLineScale = 0.52f;
constexpr float kLineGap = 1.0f;  // points between lines
constexpr const char* kPanel = "BackgroundPanelShort";
constexpr float kInset = 0.08f;  // of the panel's width kept clear at each side
constexpr float kPad = 8.0f;     // points of panel above and below the lines
}  // namespace

KeyboardHelp::KeyboardHelp(MenuMain& root, float maxWidth, Controls controls) {
  name = "KeyboardHelp";
  background = AddChild(PageWidgets::MakeSprite(root, kPanel));
  if (background->width() > 0.0f) background->scale = glm::vec2(maxWidth / background->width());
  const float textWidth = (1.0f - 2.0f * kInset) * background->width();
  auto add = [&](const char* key, float scale) {
    auto label = PageWidgets::MakePanelLabel(root, root.GetString(key));
    label->scale = glm::vec2(scale);
    PageWidgets::FitWidth(*label, textWidth);
    lines.push_back(AddChild(std::move(label)));
  };
  if (controls == Controls::Pad) {
    add(kPadTitleKey, kTitleScale);
    for (const char* key : kPadLineKeys) add(key, kLineScale);
  } else {
    add(kTitleKey, kTitleScale);
    for (const char* key : kLineKeys) add(key, kLineScale);
  }
  float text = 0.0f;
  for (const auto* line : lines) text += line->height() + kLineGap;
  // The panel is as tall as the list: the text keeps its size.
  if (background->contentSize().y > 0.0f) background->scale.y = (text + 2.0f * kPad) / background->contentSize().y;
  _height = background->height();
  // Top to bottom, the lines centred on the node.
  float y = 0.5f * text;
  for (auto* line : lines) {
    line->SetPosition(0.0f, y - 0.5f * line->height());
    y -= line->height() + kLineGap;
  }
}

}  // namespace Pindrake
