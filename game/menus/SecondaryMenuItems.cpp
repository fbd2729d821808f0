/*
 * Builds a centred row of icon buttons from a list of items. Each item is looked up for its
 * sprites, its target page and the member that will point to its button. A tap records the parent
 * page before moving on, so the target can lead back to it.
 */
#include "game/menus/SecondaryMenuItems.h"

#include <vector>

#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"
#include "game/throw/Audio.h"

namespace Pindrake {

namespace {
struct ItemLook {
  const char* up;
  const char* down;
  ZorPageType target;
  engine::ui::Button* SecondaryMenuItems::*slot;
};
ItemLook Look(SecondaryItems item) {
  switch (item) {
    case SecondaryItems::Settings:
      return {"ButtonSettings", "ButtonDownSettings", ZorPageType::SettingPage, &SecondaryMenuItems::settings};
    case SecondaryItems::Goals:
      return {"ButtonGoals", "ButtonDownGoals", ZorPageType::GoalsPage, &SecondaryMenuItems::goals};
    case SecondaryItems::Info: break;
  }
  // Info shares this return with any value outside the enum, so the function always has a result.
  return {"ButtonHelp", "ButtonDownHelp", ZorPageType::InfoPage, &SecondaryMenuItems::info};
}
}  // namespace

SecondaryMenuItems::SecondaryMenuItems(MenuMain& root, ZorPageType parent, std::initializer_list<SecondaryItems> args)
    : parentPage(parent) {
  name = "SecondaryMenuItems";
  std::vector<engine::ui::Button*> row;
  for (SecondaryItems item : args) {
    const auto [up, down, target, slot] = Look(item);
    auto* button = AddChild(PageWidgets::MakeIconButton(root, up, down));
    this->*slot = button;
    // Copied by name: clang 14 (the browser build's) cannot capture a structured binding.
    button->AddReleaseHandler([&root, parent, target = target](engine::ui::Button&) {
      root.backRecord().AddBackRecord(parent);
      root.GoToPage(target);
    });
    button->AddReleaseHandler([&root](engine::ui::Button& b) { root.audio().HandleMenuButtonAudioRelease(b); });
    row.push_back(button);
  }
  float x = 0.0f;
  for (size_t i = 0; i < row.size(); ++i) {
    // Steps by the previous button's width plus a tenth. Three buttons 40 wide stand at 0, 44 and
    // 88, and the shift of 44 below moves them to -44, 0 and 44.
    if (i > 0) x += 1.1f * row[i - 1]->width();
    row[i]->SetPosition(x, 0.0f);
  }
  // Centre the row on the origin.
  if (!row.empty()) {
    const float shift = row.back()->x() * 0.5f;
    for (auto* b : row) b->position.x -= shift;
  }
}

}  // namespace Pindrake
