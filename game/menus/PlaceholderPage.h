#pragma once
#include "game/menus/ZorPage.h"

namespace Pindrake {

// Stands in for a page that is not built yet: the title page and the practice
// overlay are empty, any other shows an empty panel with the back button.
class PlaceholderPage : public ZorPage {
 public:
  PlaceholderPage(MenuMain& root, ZorPageType type) : ZorPage(root), pageType(type) {}
  void Start() override;

  const ZorPageType pageType;

 private:
  void StartTitle();
};

}  // namespace Pindrake
