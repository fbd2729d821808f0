/*
 * Lays out a goal's message round the node's origin: a bordered plate, a badge at the left and two
 * lines of text beside it. The width is settled first, since it limits the text; the text's
 * measured height then settles the plate's height, and only after that is everything placed.
 */
#include "game/menus/GoalToast.h"

#include <algorithm>
#include <memory>

#include "game/menus/MenuMain.h"
#include "game/menus/PageNotice.h"
#include "game/menus/PageWidgets.h"

namespace Pindrake {

namespace {
constexpr float kBadgeSize = 40.0f;
constexpr float kHeadingScale = 0.5f;
constexpr float kTitleScale = 0.7f;
constexpr glm::vec2 kPadding{7.0f, 5.0f};
constexpr float kGap = 6.0f;  // between the badge and the text
constexpr float kLineGap = 1.0f;
}  // namespace

GoalToast::GoalToast(MenuMain& root, Goal goal, float maxWidth) : _goal(goal) {
  name = kName;
  const float width = std::min(kMostWidth, maxWidth);
  // At the full 260 this leaves 260 - 14 - 40 - 6 = 200 for the text.
  const float textWidth = width - 2.0f * kPadding.x - kBadgeSize - kGap;

  // Added before the plate so that it lies behind it; being larger by kEdge on each side, it shows
  // as a border.
  auto edge = std::make_unique<engine::ui::Sprite>();
  edge->colour = PageNotice::kEdgeColour;
  auto* edgePtr = AddChild(std::move(edge));
  auto plate = std::make_unique<engine::ui::Sprite>();
  plate->colour = PageNotice::kPlateColour;
  _plate = AddChild(std::move(plate));

  auto badge = PageWidgets::MakeSprite(root, GoalBadge(goal));
  // Scaled by width alone, keeping the picture's proportions: one 80 wide gets 0.5. A sprite
  // without a size is left alone, which avoids dividing by zero.
  if (badge->size.x > 0.0f) badge->scale = glm::vec2(kBadgeSize / badge->size.x);
  _badge = AddChild(std::move(badge));

  auto heading = PageWidgets::MakePanelLabel(root, root.GetString("GoalReached"));
  heading->scale = glm::vec2(kHeadingScale);
  PageWidgets::FitWidth(*heading, textWidth);
  _heading = AddChild(std::move(heading));
  auto title = PageWidgets::MakePanelLabel(root, root.GetString(GoalTitleKey(goal)));
  title->scale = glm::vec2(kTitleScale);
  PageWidgets::WrapToWidth(*title, textWidth);
  _title = AddChild(std::move(title));

  const float textHeight = _heading->height() + kLineGap + _title->height();
  // The badge sets the least height: text 30 high still gives 40 inside and a plate of 50, while
  // longer titles make it grow.
  const float inner = std::max(kBadgeSize, textHeight);
  _plate->size = glm::vec2(width, inner + 2.0f * kPadding.y);
  edgePtr->size = _plate->size + glm::vec2(2.0f * PageNotice::kEdge);
  // The badge at the left, the two lines centred in the room beside it.
  const float left = -0.5f * width + kPadding.x;
  _badge->SetPosition(left + 0.5f * kBadgeSize, 0.0f);
  // At width 260, `left` is -123 and the centre 23, so the text's room runs from -77 to 123, one
  // padding short of the plate's edge at 130.
  const float textCentre = left + kBadgeSize + kGap + 0.5f * textWidth;
  const float top = 0.5f * textHeight;
  _heading->SetPosition(textCentre, top - 0.5f * _heading->height());
  _title->SetPosition(textCentre, top - _heading->height() - kLineGap - 0.5f * _title->height());
}

}  // namespace Pindrake
