/*
 * Builds a back button, places it from the stage size and sends its release to the menu root,
 * which must outlive it because the handler holds a reference.
 */
#include "game/menus/BackButton.h"

#include "engine/ui/Stage.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"

namespace Pindrake {

BackButton::BackButton(MenuMain& root) {
  name = "BackButton";
  back = AddChild(PageWidgets::MakeIconButton(root, "ButtonBack", "ButtonDownBack"));
  back->anchor = {0.5f, 0.5f};
  const auto& stage = root.stage();
  // The button's centre sits 0.55 of its width in from the right edge, which leaves a gap of 0.05
  // widths.
  SetPosition(stage.widthPoints() * 0.5f - 0.55f * back->width(), stage.heightPoints() * 0.5f - back->height());
  back->AddReleaseHandler([&root](engine::ui::Button&) { root.GoBack(); });
}

}  // namespace Pindrake
