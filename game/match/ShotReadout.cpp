/*
 * Shows the figures of the last measured throw beneath a replay button. The constructor builds the
 * two widgets and settles the units, and Follow then runs on every update to find the objects it
 * depends on, decide what is visible and rewrite the text after a new throw. Text and UnitsFor
 * take what they need as arguments, so they do not depend on the widgets.
 */
#include "game/match/ShotReadout.h"

#include <cstdio>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Stage.h"
#include "game/common/PreferenceKeys.h"
#include "game/common/Tags.h"
#include "game/common/Utilities.h"
#include "game/localisation/DeviceLanguage.h"
#include "game/match/InstantReplay.h"
#include "game/match/LeaveMessage.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"
#include "game/throw/ShotMeter.h"

namespace Pindrake {

namespace {

// Rounds to one decimal and swaps the point for the wanted sign: 17.46 with a comma gives "17,5".
std::string OneDecimal(float value, char decimal) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", double(value));
  std::string out = text;
  for (char& c : out)
    if (c == '.') c = decimal;
  return out;
}

}  // namespace

// A known region decides the speed unit, and the language is asked only when the region is empty:
// English with region "AU" gives km/h. The decimal sign follows the language alone, so German with
// region "US" gives miles with a comma.
ShotReadout::Units ShotReadout::UnitsFor(const std::string& language, const std::string& region) {
  Units units;
  if (region.empty())
    units.miles = language == "English" || language == "Unknown";
  else
    units.miles = region == "US" || region == "GB" || region == "LR" || region == "MM";
  for (const char* comma : {"German", "French", "Spanish", "Italian", "Russian"})
    if (language == comma) units.decimal = ',';
  return units;
}

// Release speed is always listed. A ball that met no pins gets no pin speed or entry angle, and a
// board number of 0 or less leaves that line out.
std::string ShotReadout::Text(const ShotFigures& shot, const TextOf& text, Units units) {
  const std::string unit = text(units.miles ? "UnitMph" : "UnitKmh");
  auto speed = [&](float mph) {
    return OneDecimal(units.miles ? mph : ShotUnits::Kmh(mph), units.decimal) + " " + unit;
  };
  auto line = [&](const char* key, const std::string& value) {
    return Utilities::ReplaceFirst(text(key), "{0}", value);
  };
  std::string out = line("ShotRelease", speed(shot.releaseMph));
  if (shot.contact.happened()) out += "\n" + line("ShotPins", speed(shot.pinsMph));
  if (shot.arrowsBoard > 0) out += "\n" + line("ShotBoard", std::to_string(shot.arrowsBoard));
  if (shot.contact.happened()) out += "\n" + line("ShotEntry", OneDecimal(shot.entryDegrees(), units.decimal));
  return out;
}

ShotReadout::ShotReadout(MenuMain& root) : _root(root) {
  name = "ShotReadout";
  auto button = PageWidgets::MakeTextButton(root, "ButtonPlayVs", "ButtonPlayVsDown", "LabelReplay");
  button->scale = glm::vec2(kButtonScale);
  button->SetPosition(0.5f * button->width(), -0.5f * button->height());
  // _replay is looked up later by Follow, so it can still be null when this handler is set.
  button->AddReleaseHandler([this](engine::ui::Button&) {
    if (_replay) _replay->Play();
  });
  replayButton = AddChild(std::move(button));
  auto text = PageWidgets::MakeLabel(root, "");
  text->anchor = {0.0f, 1.0f};
  text->alignment = 0.0f;
  text->scale = glm::vec2(kTextScale);
  text->outlineColour = {0.0f, 0.0f, 0.0f, 0.85f};
  text->position.y = -replayButton->height() - kGap;
  label = AddChild(std::move(text));
  _units = UnitsFor(root.engine().device.language, DeviceRegionFromEnvironment());
  SetPosition(kEdgeMargin - 0.5f * root.stage().widthPoints(), kTop);
  visible = false;
  AddUpdateHandler([this](float) { Follow(); });
  // Run once now so that the visibility is right before the first update comes.
  Follow();
}

void ShotReadout::Follow() {
  auto& e = _root.engine();
  // Lookups that find nothing are tried again on the next update, so the readout may be built
  // before the ball, the replay or the leave message exists.
  if (!_meter)
    if (auto* ball = e.FindWithTag(Tags::bowlingBall)) _meter = ball->GetComponent<ShotMeter>();
  if (!_replay) _replay = e.FindObjectOfType<InstantReplay>();
  if (!_leave) _leave = e.FindObjectOfType<LeaveMessage>();
  // From the end of a ball (the ball put back) until the next throw, once
  // the leave's name over the lane has gone.
  visible = _meter && !_meter->measuring() && _meter->throwsMeasured() > 0 && !(_leave && _leave->shown());
  // A setting that was never stored reads as 0, so the figures are shown by default.
  label->visible = e.prefs.GetInt(PreferenceKeys::shotReadout, 0) == 0;
  replayButton->visible =
      _replay && _replay->hasBall() && e.prefs.GetInt(PreferenceKeys::replayWhen, 0) != int(ReplayWhen::Never);
  // visible is true only with a meter present, so testing it first keeps the null pointer from
  // being followed. The throw count then limits the text building to once per throw.
  if (!visible || _shownThrow == _meter->throwsMeasured()) return;
  _shownThrow = _meter->throwsMeasured();
  label->SetText(Text(
      _meter->figures(), [this](const std::string& key) { return _root.GetString(key); }, _units));
}

}  // namespace Pindrake
