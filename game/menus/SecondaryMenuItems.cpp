/*
 * Builds a centred row of icon buttons, one for each item asked for, in the order given. A release
 * records the parent page for the way back and then goes to the button's target page.
 */
#include "game/menus/SecondaryMenuItems.h"

#include <vector>

#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"
#include "game/throw/Audio.h"

namespace Pindrake {

SecondaryMenuItems::SecondaryMenuItems(MenuMain& root, ZorPageType parent, std::initializer_list<SecondaryItems> args)
    : parentPage(parent) {
  name = "SecondaryMenuItems";
  std::vector<engine::ui::Button*> row;
  for (SecondaryItems item : args) {
    // Anything other than Settings is built as the information button.
    const bool isSettings = item == SecondaryItems::Settings;
    auto* button = AddChild(isSettings ? PageWidgets::MakeIconButton(root, "ButtonSettings", "ButtonDownSettings")
                                       : PageWidgets::MakeIconButton(root, "ButtonHelp", "ButtonDownHelp"));
    (isSettings ? settings : info) = button;
    const ZorPageType target = isSettings ? ZorPageType::SettingPage : ZorPageType::InfoPage;
    button->AddReleaseHandler([&root, parent, target](engine::ui::Button&) {
      root.backRecord().AddBackRecord(parent);
      root.GoToPage(target);
    });
    button->AddReleaseHandler([&root](engine::ui::Button& b) { root.audio().HandleMenuButtonAudioRelease(b); });
    row.push_back(button);
  }
  float x = 0.0f;
  for (size_t i = 0; i < row.size(); ++i) {
    if (i > 0) x += 1.1f * row[i - 1]->width();
    row[i]->SetPosition(x, 0.0f);
  }
  // Centre the row on the origin.
  if (!row.empty()) {
    // Each button sits 1.1 times its left neighbour's width further on, so two 40-point buttons
    // start at 0 and 44. Half the last x is 22, which moves them to -22 and 22; a single button
    // stays at 0.
    const float shift = row.back()->x() * 0.5f;
    for (auto* b : row) b->position.x -= shift;
  }
}

}  // namespace Pindrake
