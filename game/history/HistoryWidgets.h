#pragma once
// What the history page's parts are drawn with: panel text placed in one
// call, and the colours of the charts, which sit on the menu panel.
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/Label.h"
#include "engine/ui/Node.h"

namespace Pindrake {

class MenuMain;

namespace HistoryWidgets {

// Light lines on the dark panel: the score and the last ten games in one
// colour, the average and the last fifty in another.
inline constexpr glm::vec4 kRecentColour{1.0f, 0.66f, 0.22f, 1.0f};
inline constexpr glm::vec4 kLongerColour{0.45f, 0.75f, 1.0f, 1.0f};
inline constexpr glm::vec4 kGridColour{0.75f, 0.85f, 1.0f, 0.25f};
inline constexpr glm::vec4 kFrameColour{0.75f, 0.85f, 1.0f, 0.55f};
// The heat map's ends: never left, left most often.
inline constexpr glm::vec4 kCoolColour{0.18f, 0.30f, 0.55f, 1.0f};
inline constexpr glm::vec4 kWarmColour{1.0f, 0.80f, 0.25f, 1.0f};
inline constexpr glm::vec4 kHotColour{0.95f, 0.25f, 0.15f, 1.0f};

// The colour for a share of 0 to 1 of the most.
glm::vec4 HeatColour(double share);

// Panel text at `scale`, anchored at `anchor` on `at`, narrowed to `maxWidth` points when wider.
engine::ui::Label* AddText(const MenuMain& root, engine::ui::Node& parent, const std::string& text, float scale,
                           glm::vec2 at, glm::vec2 anchor = {0.5f, 0.5f}, float maxWidth = 0.0f);

// "63%", rounded; "-" when there was nothing to count.
std::string Percent(double value, bool counted = true);
// One decimal: "8.4".
std::string OneDecimal(double value);
// A kept date as the player reads it, in local time: "2027-01-03 20:31".
std::string LocalDate(const std::string& utc);

}  // namespace HistoryWidgets
}  // namespace Pindrake
