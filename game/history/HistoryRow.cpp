/*
 * Draws a strip with three text columns and turns a touch on it into a callback. The strip is
 * added before the labels, and the touch methods only redraw it in one of two colours. The
 * callback runs only when the finger lifts inside the row, so sliding off before lifting cancels
 * the tap.
 */
#include "game/history/HistoryRow.h"

#include "engine/ui/Label.h"
#include "engine/ui/Shapes.h"
#include "engine/ui/Stage.h"
#include "game/history/HistoryWidgets.h"

namespace Pindrake {

namespace {
constexpr float kTextHeightShare = 0.8f;                 // of the row's height
constexpr float kDateShare = 0.36f, kModeShare = 0.44f;  // of its width; the score takes the rest
constexpr float kColumnGap = 4.0f;
}  // namespace

HistoryRow::HistoryRow(const MenuMain& root, glm::vec2 size, const Texts& texts, std::function<void()> onTap)
    : _size(size), _onTap(std::move(onTap)) {
  name = "HistoryRow";
  _strip = Add<engine::ui::Shapes>();
  Light(false);
  // Text sized to the row: measured at scale 1, then scaled to fit its height.
  const float left = -0.5f * size.x + kColumnGap, right = 0.5f * size.x - kColumnGap;
  const auto place = [&](const std::string& text, float x, float anchorX, float width) {
    auto* label = HistoryWidgets::AddText(root, *this, text, 1.0f, {x, 0.0f}, {anchorX, 0.5f});
    // Height first, then width if still too wide: in a row 20 high, a label 40 high gets scale
    // 0.4; if it is then 150 wide in a column of 100, the scale drops to about 0.27.
    if (label->height() > 0.0f) label->scale = glm::vec2(kTextHeightShare * size.y / label->height());
    if (label->width() > width && label->width() > 0.0f) label->scale *= width / label->width();
    return label;
  };
  const float dateWidth = kDateShare * size.x - kColumnGap, modeWidth = kModeShare * size.x - kColumnGap;
  date = place(texts.date, left, 0.0f, dateWidth);
  mode = place(texts.mode, left + kDateShare * size.x, 0.0f, modeWidth);
  score = place(texts.score, right, 1.0f, right - (left + (kDateShare + kModeShare) * size.x) - kColumnGap);
}

void HistoryRow::Light(bool on) {
  _strip->Clear();
  _strip->AddRect(-0.5f * _size, 0.5f * _size, on ? kLitColour : kStripColour);
}

bool HistoryRow::OnTouchBegan(const engine::ui::StageTouch& touch) {
  if (!visibleInTree() || !ContainsStagePoint(touch.position)) return false;
  Light(true);
  return true;
}

void HistoryRow::OnTouchMoved(const engine::ui::StageTouch& touch) { Light(ContainsStagePoint(touch.position)); }

void HistoryRow::OnTouchEnded(const engine::ui::StageTouch& touch) {
  // Dimmed before the callback, so the row is not still lit when the list is shown again.
  Light(false);
  if (ContainsStagePoint(touch.position) && _onTap) _onTap();
}

void HistoryRow::OnTouchCanceled(const engine::ui::StageTouch&) { Light(false); }

}  // namespace Pindrake
