/*
 * Shows the stored career records as lines of text on a panel, with buttons below it for the
 * history and for a reset that asks first. Start() builds from the top down because each piece is
 * placed from one before it: the panel from the heading, the history button from the panel, the
 * reset button from the history button. The strings and label vectors run in parallel, both in the
 * order of kLines, so a reset can rewrite the texts in place without laying out the page again.
 */
#include "game/menus/StatisticsPage.h"

#include "engine/Engine.h"
#include "game/common/PreferenceKeys.h"
#include "game/localisation/Localisation.h"
#include "game/menus/BackButton.h"
#include "game/menus/ConfirmStep.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"
#include "game/throw/Audio.h"

namespace Pindrake {

namespace {
constexpr float kLineScale = 0.8f;
constexpr float kLineX = -0.4f;      // of the panel's width
constexpr float kFirstLineY = 0.4f;  // of its height above its centre
constexpr float kLineWidth = 0.8f;   // of its width at most
constexpr float kWideGap = 1.5f;
constexpr float kScopeY = -0.44f;  // of the panel's height, from its centre: under the last line
constexpr float kScopeScale = 0.6f;
constexpr float kButtonScale = 0.85f;
constexpr float kButtonGap = 5.0f;  // points between the panel and each button under it
// Wider gaps follow the career average, the most gutters and the consecutive spares.
bool WideGapAfter(size_t line) { return line == 1 || line == 4 || line == 6; }
}  // namespace

void StatisticsPage::Start() {
  PageWidgets::AddScrimOverPlay(root(), *this);
  Add<BackButton>(root());
  heading = PageWidgets::AddHeading(root(), *this, "MenuStatistics");
  background = AddChild(PageWidgets::MakeSprite(root(), "BackgroundPanel"));
  // In the middle, or lower where the heading needs the room.
  background->SetPosition(0.0f, std::min(0.0f, PageWidgets::BelowHeading(root()) - 0.5f * background->height()));
  SetupStrings();
  SetupLabel();
  auto note = PageWidgets::MakePanelLabel(root(), root().GetString("LabelStatisticsScope"));
  note->scale = glm::vec2(kScopeScale);
  PageWidgets::FitWidth(*note, kLineWidth * background->width());
  note->SetPosition(0.0f, background->y() + kScopeY * background->height());
  scope = AddChild(std::move(note));

  // The history first under the panel, then the reset, both a little smaller
  // so the two fit under it at the shortest stage.
  history = AddChild(PageWidgets::MakeMenuButton(root(), "MenuHistory"));
  history->scale = glm::vec2(kButtonScale);
  history->SetPosition(0.0f, background->y() - 0.5f * background->height() - kButtonGap - 0.5f * history->height());
  history->AddReleaseHandler([this](engine::ui::Button&) { OpenHistory(); });
  history->AddReleaseHandler([this](engine::ui::Button& b) { root().audio().HandleMenuButtonAudioRelease(b); });

  reset = AddChild(PageWidgets::MakeMenuButton(root(), "MenuResetStatistics"));
  reset->scale = glm::vec2(kButtonScale);
  reset->SetPosition(0.0f, history->y() - 0.5f * history->height() - kButtonGap - 0.5f * reset->height());
  const std::string language = root().localisation().SystemLanguage();
  // Multiplies the scale the label already has, so an earlier fit is kept: Spanish text ends at
  // 0.85 of it, Japanese at 0.9.
  const float labelScale = language == "es" ? 0.85f : language == "ja" ? 0.9f : 1.0f;
  if (auto* text = PageWidgets::ButtonLabel(*reset)) text->scale *= labelScale;
  reset->AddReleaseHandler([this](engine::ui::Button&) { AskToReset(); });
  reset->AddReleaseHandler([this](engine::ui::Button& b) { root().audio().HandleMenuButtonAudioRelease(b); });
}

// Appends to strings, so a second call needs them cleared first, as ResetStrings() does. The
// values are copied into the text here and do not follow later changes to the preferences.
void StatisticsPage::SetupStrings() {
  for (const auto& [textKey, valueKey] : kLines)
    strings.push_back(root().GetString(textKey) + ": " + std::to_string(engine().prefs.GetInt(valueKey)));
}

void StatisticsPage::SetupLabel() {
  const float w = background->width(), h = background->height();
  // Eight strings make the gap h / 11. Four plain and three wide gaps come before the last line,
  // 8.5 gaps or about 0.77 h, which puts it near -0.37 h, just above the scope note at -0.44 h.
  const float gap = h / static_cast<float>(strings.size() + 3);
  float offset = 0.0f;
  for (size_t i = 0; i < strings.size(); ++i) {
    auto line = PageWidgets::MakePanelLabel(root(), strings[i]);
    line->anchor = anchorPoint;
    line->alignment = 0.0f;
    line->scale = glm::vec2(kLineScale);
    PageWidgets::FitWidth(*line, kLineWidth * w);
    line->SetPosition(kLineX * w, background->y() + kFirstLineY * h + offset);
    label.push_back(AddChild(std::move(line)));
    offset -= gap * (WideGapAfter(i) ? kWideGap : 1.0f);
  }
}

// Expects the records to be zeroed already, because SetupStrings() reads them straight back from
// the preferences.
void StatisticsPage::ResetStrings() {
  strings.clear();
  engine().prefs.SetInt(PreferenceKeys::numberOfGamesPlayed, 0);
  SetupStrings();
}

void StatisticsPage::ResetLabel() {
  ResetStrings();
  // Only the text changes. Each label keeps the scale fitted to its old value, which is enough
  // because a 0 takes no more characters than the number it replaces.
  for (size_t i = 0; i < label.size() && i < strings.size(); ++i) label[i]->SetText(strings[i]);
}

void StatisticsPage::OpenHistory() {
  root().backRecord().AddBackRecord(ZorPageType::StatisticsPage);
  root().GoToPage(ZorPageType::HistoryPage);
}

void StatisticsPage::AskToReset() {
  // Made on the first press and kept, so later presses only show the same step again.
  if (!confirmReset)
    confirmReset =
        Add<ConfirmStep>(root(), "ConfirmResetQuestion", "MenuReset", [this] { HandleResetButtonRelease(); });
  confirmReset->visible = true;
}

void StatisticsPage::BackKeyPressed() {
  // The pointer stays set once the question has been asked, so open() has to be tested too.
  // Without it, a closed question would go on taking the back key and the page could not be left
  // that way.
  if (confirmReset && confirmReset->open()) {
    confirmReset->Cancel();
    return;
  }
  ZorPage::BackKeyPressed();
}

void StatisticsPage::HandleResetButtonRelease() {
  for (const char* key : kResetKeys) engine().prefs.SetInt(key, 0);
  ResetLabel();
}

}  // namespace Pindrake
