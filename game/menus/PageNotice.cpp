/*
 * Lays out a small message panel as a page node: an edge sprite, a plate and one or two labels,
 * centred on the node. The labels are wrapped or shrunk first, and the plate and edge then take
 * their size from them. Show swaps the panel in for an earlier one on the same page and places it
 * by its bottom edge.
 */
#include "game/menus/PageNotice.h"

#include <algorithm>
#include <memory>

#include "engine/ui/Stage.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"

namespace Pindrake {

namespace {
constexpr float kTextScale = 0.6f;
constexpr float kDetailScale = 0.5f;
constexpr glm::vec2 kPadding{8.0f, 5.0f};
constexpr float kLineGap = 2.0f;
constexpr float kStageMargin = 4.0f;

}  // namespace

PageNotice::PageNotice(MenuMain& root, const std::string& text, const std::string& detail) {
  name = kName;
  const float maxWidth = kWidthShare * root.stage().widthPoints() - 2.0f * kPadding.x;
  auto edge = std::make_unique<engine::ui::Sprite>();
  edge->colour = kEdgeColour;
  auto* edgePtr = AddChild(std::move(edge));
  auto plate = std::make_unique<engine::ui::Sprite>();
  plate->colour = kPlateColour;
  _plate = AddChild(std::move(plate));

  auto line = PageWidgets::MakePanelLabel(root, text);
  line->scale = glm::vec2(kTextScale);
  PageWidgets::WrapToWidth(*line, maxWidth);
  _text = AddChild(std::move(line));
  float width = _text->width(), height = _text->height();
  if (!detail.empty()) {
    auto small = PageWidgets::MakePanelLabel(root, detail);
    small->scale = glm::vec2(kDetailScale);
    PageWidgets::FitWidth(*small, maxWidth);
    _detail = AddChild(std::move(small));
    width = std::max(width, _detail->width());
    height += kLineGap + _detail->height();
  }
  _plate->size = glm::vec2(width, height) + 2.0f * kPadding;
  edgePtr->size = _plate->size + glm::vec2(2.0f * kEdge);
  // Centred on the node: the text on top, the detail under it.
  const float top = 0.5f * height;
  // With a text 20 high and a detail 10 high, height is 32 and top 16: the text's centre goes to 6
  // and the detail's to -11, which leaves the gap of 2.
  _text->SetPosition(0.0f, top - 0.5f * _text->height());
  if (_detail) _detail->SetPosition(0.0f, -top + 0.5f * _detail->height());
}

PageNotice& PageNotice::Show(MenuMain& root, engine::ui::Node& page, const std::string& text, const std::string& detail,
                             float bottomY) {
  // Stops at the first match because RemoveChild changes the list being walked; one is enough, as
  // each call clears the old notice before adding another.
  for (const auto& child : page.children())
    if (child->name == kName) {
      root.Discard(page.RemoveChild(child.get()));
      break;
    }
  auto* notice = page.Add<PageNotice>(root, text, detail);
  notice->SetPosition(0.0f, bottomY + 0.5f * notice->plateHeight());
  return *notice;
}

// Stage y is 0 at the centre, so a stage 480 points high gives -236.
float PageNotice::BottomOfStage(const MenuMain& root) { return -0.5f * root.stage().heightPoints() + kStageMargin; }

}  // namespace Pindrake
