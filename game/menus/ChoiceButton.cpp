/*
 * Ties a button to an index in the preferences. No copy of the choice is kept: a tap reads the
 * stored index, writes the next one, and Show reads it back for the button's text.
 */
#include "game/menus/ChoiceButton.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"

namespace Pindrake {

ChoiceButton::ChoiceButton(MenuMain& root, Setting setting, const Layout& layout)
    : _root(root), _setting(std::move(setting)) {
  name = _setting.prefKey + "Choice";
  auto up = PageWidgets::MakeTextButton(root, "ButtonPlayVs", "ButtonPlayVsDown", "");
  up->scale = layout.buttonScale;
  up->AddReleaseHandler([this](engine::ui::Button&) {
    // With three choices, index 2 goes to (2 + 1) % 3 = 0. The write must precede Show, which
    // reads the preference, and onChange, which promises a stored choice.
    const int next = (choice() + 1) % int(_setting.choiceKeys.size());
    _root.engine().prefs.SetInt(_setting.prefKey, next);
    Show();
    if (onChange) onChange(next);
  });
  button = AddChild(std::move(up));
  auto text = PageWidgets::MakePanelLabel(root, root.GetString(_setting.labelKey));
  // Anchored by its right edge, so longer names grow leftward, away from the button.
  text->anchor = {1.0f, 0.5f};
  text->alignment = 1.0f;
  text->scale = glm::vec2(layout.labelScale);
  PageWidgets::FitWidth(*text, layout.labelMaxWidth);
  text->SetPosition(layout.labelX, 0.0f);
  label = AddChild(std::move(text));
  Show();
}

// With three choices a stored 5 reads as the default, and the preference is left as it was. The
// default itself isn't range-checked, so a setting must name a valid one.
int ChoiceButton::Stored(const engine::Prefs& prefs, const Setting& setting) {
  const int stored = prefs.GetInt(setting.prefKey, setting.defaultChoice);
  return stored >= 0 && stored < int(setting.choiceKeys.size()) ? stored : setting.defaultChoice;
}

int ChoiceButton::choice() const { return Stored(_root.engine().prefs, _setting); }

void ChoiceButton::Show() {
  if (!_setting.choiceKeys.empty()) PageWidgets::SetButtonText(_root, *button, _setting.choiceKeys[size_t(choice())]);
}

}  // namespace Pindrake
