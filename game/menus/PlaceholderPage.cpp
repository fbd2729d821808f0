#include "game/menus/PlaceholderPage.h"

#include "game/menus/BackButton.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"

namespace Pindrake {

namespace {
constexpr float kNoticeScale = 1.1f;
constexpr float kNoticeWidth = 0.85f;  // of the panel
}  // namespace

void PlaceholderPage::Start() {
  name = PageTypeName(pageType);
  // The practice overlay stays empty: nothing to go back to.
  if (pageType == ZorPageType::Practice) return;
  PageWidgets::AddScrimOverPlay(root(), *this);
  auto* panel = AddChild(PageWidgets::MakeSprite(root(), "BackgroundPanel"));
  auto text = PageWidgets::MakePanelLabel(root(), root().GetString("LabelComingSoon"));
  text->scale = glm::vec2(kNoticeScale);
  PageWidgets::WrapToWidth(*text, kNoticeWidth * panel->width());
  notice = AddChild(std::move(text));
  Add<BackButton>(root());
}

}  // namespace Pindrake
