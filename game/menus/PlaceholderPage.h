#pragma once
#include "engine/ui/Label.h"
#include "game/menus/ZorPage.h"

namespace Pindrake {

// Stands in for a page that is not built yet: a panel saying it is coming,
// with the back button. The practice overlay stays empty.
class PlaceholderPage : public ZorPage {
 public:
  PlaceholderPage(MenuMain& root, ZorPageType type) : ZorPage(root), pageType(type) {}
  void Start() override;

  const ZorPageType pageType;
  engine::ui::Label* notice = nullptr;
};

}  // namespace Pindrake
