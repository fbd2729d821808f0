/*
 * Small pieces shared by the history page: a three-colour heat ramp, panel text placed in one
 * call, and numbers and dates turned into display strings.
 */
#include "game/history/HistoryWidgets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"

namespace Pindrake::HistoryWidgets {

glm::vec4 HeatColour(double share) {
  const float s = float(std::clamp(share, 0.0, 1.0));
  if (s >= 1.0f) return kHotColour;
  // Two straight blends meet at 0.5, the warm colour: a share of 0.25 is halfway from cool to
  // warm, 0.75 halfway from warm to hot.
  if (s < 0.5f) return kCoolColour + (kWarmColour - kCoolColour) * (s / 0.5f);
  return kWarmColour + (kHotColour - kWarmColour) * ((s - 0.5f) / 0.5f);
}

engine::ui::Label* AddText(const MenuMain& root, engine::ui::Node& parent, const std::string& text, float scale,
                           glm::vec2 at, glm::vec2 anchor, float maxWidth) {
  auto label = PageWidgets::MakePanelLabel(root, text);
  label->scale = glm::vec2(scale);
  label->anchor = anchor;
  label->alignment = anchor.x;
  // The default of 0 means no limit, so the text keeps the scale it was given.
  if (maxWidth > 0.0f) PageWidgets::FitWidth(*label, maxWidth);
  label->position = at;
  return parent.AddChild(std::move(label));
}

std::string Percent(double value, bool counted) {
  if (!counted) return "-";
  return std::to_string(int(std::lround(value))) + "%";
}

std::string OneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

std::string LocalDate(const std::string& utc) {
  std::tm when{};
  // All six numbers must be read; otherwise the first 16 characters are shown as they were kept.
  if (std::sscanf(utc.c_str(), "%d-%d-%dT%d:%d:%d", &when.tm_year, &when.tm_mon, &when.tm_mday, &when.tm_hour,
                  &when.tm_min, &when.tm_sec) != 6)
    return utc.substr(0, 16);
  // std::tm counts years from 1900 and months from 0, so 2027-01 becomes 127 and 0.
  when.tm_year -= 1900;
  when.tm_mon -= 1;
  const std::time_t t = timegm(&when);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  return std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local) ? text : utc;
}

}  // namespace Pindrake::HistoryWidgets
