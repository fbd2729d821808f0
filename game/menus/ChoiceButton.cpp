#include "game/menus/ChoiceButton.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"

namespace Pindrake {

ChoiceButton::ChoiceButton(MenuMain& root, Spec spec, const Layout& layout) : _root(root), _spec(std::move(spec)) {
  name = _spec.prefKey + "Choice";
  auto up = PageWidgets::MakeTextButton(root, "ButtonPlayVs", "ButtonPlayVsDown", "");
  up->scale = layout.buttonScale;
  up->AddReleaseHandler([this](engine::ui::Button&) {
    const int next = (choice() + 1) % int(_spec.choiceKeys.size());
    _root.engine().prefs.SetInt(_spec.prefKey, next);
    Show();
    if (onChange) onChange(next);
  });
  button = AddChild(std::move(up));
  auto text = PageWidgets::MakePanelLabel(root, root.GetString(_spec.labelKey));
  text->anchor = {1.0f, 0.5f};
  text->alignment = 1.0f;
  text->scale = glm::vec2(layout.labelScale);
  PageWidgets::FitWidth(*text, layout.labelMaxWidth);
  text->SetPosition(layout.labelX, 0.0f);
  label = AddChild(std::move(text));
  Show();
}

int ChoiceButton::Stored(const engine::Prefs& prefs, const Spec& spec) {
  const int stored = prefs.GetInt(spec.prefKey, spec.defaultChoice);
  return stored >= 0 && stored < int(spec.choiceKeys.size()) ? stored : spec.defaultChoice;
}

int ChoiceButton::choice() const { return Stored(_root.engine().prefs, _spec); }

void ChoiceButton::Show() {
  if (!_spec.choiceKeys.empty()) PageWidgets::SetButtonText(_root, *button, _spec.choiceKeys[size_t(choice())]);
}

}  // namespace Pindrake
