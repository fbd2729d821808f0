#include "game/menus/PlaceholderPage.h"

#include "game/menus/BackButton.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"

namespace Pindrake {

void PlaceholderPage::Start() {
  name = PageTypeName(pageType);
  if (pageType == ZorPageType::TitlePage) return;
  AddChild(PageWidgets::MakeSprite(root(), "BackgroundPanel"));
  Add<BackButton>(root());
}

}  // namespace Pindrake
