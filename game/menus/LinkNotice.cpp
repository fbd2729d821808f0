#include "game/menus/LinkNotice.h"

#include <memory>

#include "engine/Engine.h"
#include "game/menus/Links.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageNotice.h"
#include "game/menus/ZorPage.h"

namespace Pindrake {

bool LinkNotice::Open(MenuMain& root, const std::string& name) {
  auto& e = root.engine();
  if (Links::Open(e, name)) return true;
  ZorPage* page = root.currentPage();
  if (!page) return false;
  auto& notice = PageNotice::Show(root, *page, root.GetString(kTextKey), Links::Readable(Links::Address(e, name)),
                                  PageNotice::BottomOfStage(root));
  // Gone after a while; the page it sits on may go first and take it along.
  auto left = std::make_shared<float>(kSeconds);
  notice.AddUpdateHandler([&notice, left](float dt) {
    *left -= dt;
    if (*left <= 0.0f) notice.visible = false;
  });
  return false;
}

}  // namespace Pindrake
