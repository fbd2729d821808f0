/*
 * Adds a notice to the page only when the preferences are read-only, raised by half its plate's
 * height so that it stands on the stage's bottom edge.
 */
#include "game/menus/SaveFolderNotice.h"

#include "engine/Engine.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageNotice.h"

namespace Pindrake {

bool SaveFolderNotice::AddIfInUse(MenuMain& root, engine::ui::Node& page) {
  if (!root.engine().prefs.readOnly()) return false;
  auto* notice = page.Add<PageNotice>(root, root.GetString(kTextKey));
  notice->name = kName;
  notice->SetPosition(0.0f, PageNotice::BottomOfStage(root) + 0.5f * notice->plateHeight());
  return true;
}

}  // namespace Pindrake
