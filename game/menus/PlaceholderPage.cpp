#include "game/menus/PlaceholderPage.h"

#include "game/menus/BackButton.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"

namespace Pindrake {

void PlaceholderPage::Start() {
  name = PageTypeName(pageType);
  // The title page and the practice overlay stay empty: nothing to go back to.
  if (pageType == ZorPageType::TitlePage || pageType == ZorPageType::Practice) return;
  AddChild(PageWidgets::MakeSprite(root(), "BackgroundPanel"));
  Add<BackButton>(root());
}

}  // namespace Pindrake
