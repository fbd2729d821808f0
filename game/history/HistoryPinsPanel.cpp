#include "game/history/HistoryPinsPanel.h"

#include <algorithm>

#include "engine/ui/Label.h"
#include "engine/ui/Shapes.h"
#include "game/history/HistoryWidgets.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"

namespace Pindrake {

namespace W = HistoryWidgets;

namespace {
constexpr float kPadding = 15.0f;  // clear of the panel's rounded border
constexpr float kTextScale = 0.5f;
constexpr float kLineGap = 1.15f;
constexpr float kSpotShare = 0.3f;  // radius, of the spacing between pins
// A spot with nothing to count.
constexpr glm::vec4 kEmptySpot{0.75f, 0.85f, 1.0f, 0.18f};
}  // namespace

glm::vec2 RackSpot(int pin) {
  // Row 0 is the head pin, nearest the bowler at the bottom; the bowler's left (pins 2, 4, 7) on the left.
  static constexpr int kRow[] = {0, 1, 1, 2, 2, 2, 3, 3, 3, 3};
  static constexpr int kColumn[] = {0, -1, 1, -2, 0, 2, -3, -1, 1, 3};
  const size_t i = size_t(std::clamp(pin, 1, 10) - 1);
  return {0.5f * float(kColumn[i]), float(kRow[i]) - 1.5f};
}

HistoryPinsPanel::HistoryPinsPanel(const MenuMain& root, glm::vec2 size, const HistoryCounts& counts) : _size(size) {
  name = "HistoryPins";
  {
    auto probe = PageWidgets::MakePanelLabel(root, "Ag");
    _lineHeight = probe->height() * kTextScale;
  }
  const float line = kLineGap * _lineHeight;
  const float inner = size.x - 2.0f * kPadding, tall = size.y - 2.0f * kPadding;
  // The two racks one above the other, or side by side where that makes them larger (a wide window).
  const float stackedSpacing = std::min(inner / 4.0f, (0.5f * tall - line) / 4.0f);
  const float besideSpacing = std::min(0.5f * inner / 4.0f, (tall - line) / 4.0f);
  const bool beside = besideSpacing > stackedSpacing;
  const glm::vec2 rackSize = beside ? glm::vec2(0.5f * inner, tall - line) : glm::vec2(inner, 0.5f * tall - line);
  // Side by side, the two racks stand in the middle of the panel's height.
  const float top =
      beside ? std::min(0.5f * size.y - kPadding, 0.5f * (line + 4.0f * besideSpacing)) : 0.5f * size.y - kPadding;
  const glm::vec2 firstAt = beside ? glm::vec2(-0.25f * inner, top) : glm::vec2(0.0f, top);
  const glm::vec2 secondAt = beside ? glm::vec2(0.25f * inner, top) : glm::vec2(0.0f, top - 0.5f * tall);

  double most = 0.0;
  for (int pin = 1; pin <= 10; ++pin) most = std::max(most, counts.LeftShare(pin));
  std::array<std::string, 10> texts;
  std::array<glm::vec4, 10> colours;
  for (int pin = 1; pin <= 10; ++pin) {
    const size_t i = size_t(pin - 1);
    texts[i] = W::Percent(100.0 * counts.LeftShare(pin), counts.firstBalls > 0);
    colours[i] = counts.firstBalls > 0 ? W::HeatColour(most > 0.0 ? counts.LeftShare(pin) / most : 0.0) : kEmptySpot;
  }
  W::AddText(root, *this, root.GetString("HistoryLeftStanding"), kTextScale, firstAt, {0.5f, 1.0f}, rackSize.x);
  Rack(root, firstAt - glm::vec2(0.0f, line), rackSize, texts, colours, _heat);

  for (int pin = 1; pin <= 10; ++pin) {
    const size_t i = size_t(pin - 1);
    const int chances = counts.singlePinChances[i];
    texts[i] = chances ? std::to_string(counts.singlePinsMade[i]) + "/" + std::to_string(chances) : "-";
    colours[i] = chances ? W::HeatColour(1.0 - counts.SinglePinRate(pin) / 100.0) : kEmptySpot;
  }
  W::AddText(root, *this, root.GetString("HistorySinglePins"), kTextScale, secondAt, {0.5f, 1.0f}, rackSize.x);
  Rack(root, secondAt - glm::vec2(0.0f, line), rackSize, texts, colours, _singles);
}

void HistoryPinsPanel::Rack(const MenuMain& root, glm::vec2 top, glm::vec2 size,
                            const std::array<std::string, 10>& texts, const std::array<glm::vec4, 10>& colours,
                            std::array<Spot, 10>& spots) {
  auto* shapes = Add<engine::ui::Shapes>();
  const float line = kLineGap * _lineHeight;
  // Four rows of a spot and its label; four columns across.
  const float spacing = std::min(size.x / 4.0f, size.y / 4.0f);
  const float radius = std::min(kSpotShare * spacing, 0.5f * (spacing - line));
  // Hung from the top of its box, right under its title.
  const glm::vec2 middle{top.x, top.y - 2.0f * spacing};
  for (int pin = 1; pin <= 10; ++pin) {
    const size_t i = size_t(pin - 1);
    const glm::vec2 grid = RackSpot(pin);
    const glm::vec2 centre = middle + glm::vec2(grid.x * spacing, grid.y * spacing + 0.5f * line);
    spots[i] = {centre, radius, colours[i]};
    shapes->AddDisc(centre, radius, colours[i]);
    W::AddText(root, *this, texts[i], kTextScale, {centre.x, centre.y - radius - 0.5f * line}, {0.5f, 0.5f},
               0.95f * spacing);
  }
}

}  // namespace Pindrake
