/*
 * Builds a list of goals that is turned sheet by sheet. Start reads the earned set once from the
 * prefs, places the tally under the heading and the note at the stage's bottom, sets the arrows
 * above the note and gives the panel the height left between. ShowSheet then replaces the rows,
 * taking their height and place from that panel, so the panel and the sheet number must exist
 * before its first call. AddRow fills one row and picks badge, word and colour from the earned
 * set, which is not read again when the sheet changes.
 */
#include "game/menus/GoalsPage.h"

#include <algorithm>
#include <memory>

#include "engine/Engine.h"
#include "engine/ui/Stage.h"
#include "game/match/GoalRecord.h"
#include "game/menus/BackButton.h"
#include "game/menus/GoalToast.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"
#include "game/throw/Audio.h"

namespace Pindrake {

namespace {
constexpr float kPanelWidth = 260.0f;
constexpr float kPadding = 10.0f;  // inside the panel, clear of its rim
constexpr float kBadgeSize = 38.0f;
constexpr float kGap = 6.0f;  // between the badge and the texts, and between the page's parts
constexpr float kTitleScale = 0.62f;
constexpr float kHowScale = 0.44f;
constexpr float kStatusScale = 0.44f;
constexpr float kTallyScale = 0.6f;
constexpr float kNoteScale = 0.45f;
constexpr float kStatusWidth = 62.0f;
// A reached goal's word in the menus' green, one not yet reached in plain panel text.
constexpr glm::vec4 kReachedColour = PageWidgets::kMenuButtonTextColour;
}  // namespace

GoalsPage::GoalsPage(MenuMain& root) : ZorPage(root) {
  name = "GoalsPage";
  root.LoadAtlas(GoalToast::kAtlas);
}

void GoalsPage::Start() {
  PageWidgets::AddScrimOverPlay(root(), *this);
  Add<BackButton>(root());
  heading = PageWidgets::AddHeading(root(), *this, "MenuGoals");
  _earned = GoalRecord::Earned(engine().prefs);
  const float top = PageWidgets::BelowHeading(root());
  // The stage's origin is its centre and y grows upwards, so the bottom edge is minus half the
  // height.
  const float bottom = -0.5f * root().stage().heightPoints();

  auto count = PageWidgets::MakeLabel(root(), std::to_string(_earned.count()) + " / " + std::to_string(kGoalCount));
  count->scale = glm::vec2(kTallyScale);
  count->SetPosition(0.0f, top - 0.5f * count->height());
  tally = AddChild(std::move(count));

  auto practice = PageWidgets::MakeLabel(root(), root().GetString("LabelGoalsPractice"));
  practice->scale = glm::vec2(kNoteScale);
  PageWidgets::FitWidth(*practice, kPanelWidth);
  practice->SetPosition(0.0f, bottom + kGap + 0.5f * practice->height());
  note = AddChild(std::move(practice));

  previous = AddChild(PageWidgets::MakeIconButton(root(), "ButtonLeft", "ButtonDownLeft"));
  next = AddChild(PageWidgets::MakeIconButton(root(), "ButtonRight", "ButtonDownRight"));
  const float arrowsY = note->y() + 0.5f * note->height() + kGap + 0.5f * previous->height();
  previous->SetPosition(-0.3f * kPanelWidth, arrowsY);
  next->SetPosition(0.3f * kPanelWidth, arrowsY);
  for (auto* arrow : {previous, next}) {
    const int step = arrow == previous ? -1 : 1;
    // Adding kSheets before the modulo keeps the left step from going negative: with three sheets,
    // (0 - 1 + 3) % 3 = 2 wraps from the first sheet to the last.
    arrow->AddReleaseHandler([this, step](engine::ui::Button&) { ShowSheet((_sheet + step + kSheets) % kSheets); });
    arrow->AddReleaseHandler([this](engine::ui::Button& b) { root().audio().HandleMenuButtonAudioRelease(b); });
  }
  auto number = PageWidgets::MakeLabel(root(), "");
  number->scale = glm::vec2(kTallyScale);
  number->SetPosition(0.0f, arrowsY);
  sheetNumber = AddChild(std::move(number));

  // The panel fills what is left between the tally and the arrows.
  const float panelTop = tally->y() - 0.5f * tally->height() - kGap;
  const float panelBottom = arrowsY + 0.5f * previous->height() + kGap;
  background = AddChild(PageWidgets::MakeSprite(root(), "BackgroundPanel"));
  background->size = {kPanelWidth, std::max(0.0f, panelTop - panelBottom)};
  background->SetPosition(0.0f, 0.5f * (panelTop + panelBottom));
  ShowSheet(0);
}

void GoalsPage::ShowSheet(int sheet) {
  _sheet = std::clamp(sheet, 0, kSheets - 1);
  // All rows hang under one node, so the old sheet goes in one piece. Discard puts off the
  // deletion until the menu root's next Update.
  if (_sheetNode) root().Discard(RemoveChild(_sheetNode));
  _sheetNode = Add<engine::ui::Node>();
  // The rows hold plain pointers into the node just removed, so they must go before new ones are
  // added.
  rows.clear();
  // A panel 370 points high gives (370 - 20) / 7 = 50 points a row. A part-filled last sheet keeps
  // the same row height.
  const float rowHeight = (background->size.y - 2.0f * kPadding) / kPerSheet;
  const float firstY = background->y() + 0.5f * background->size.y - kPadding - 0.5f * rowHeight;
  for (int i = 0; i < kPerSheet; ++i) {
    const int n = _sheet * kPerSheet + i;
    // The last sheet may be part-filled: with 10 goals, sheet 1 starts at goal 7 and stops after
    // goal 9.
    if (n >= kGoalCount) break;
    AddRow(static_cast<Goal>(n), firstY - static_cast<float>(i) * rowHeight, rowHeight);
  }
  sheetNumber->SetText(std::to_string(_sheet + 1) + " / " + std::to_string(kSheets));
}

void GoalsPage::AddRow(Goal goal, float y, float rowHeight) {
  const bool reached = _earned.test(static_cast<size_t>(GoalIndex(goal)));
  const float left = -0.5f * kPanelWidth + kPadding;
  // In rows under 40 points the badge shrinks and keeps one point free above and below: a row of
  // 30 gives a badge of 28.
  const float badgeSize = std::min(kBadgeSize, rowHeight - 2.0f);
  Row row{goal};

  auto badge = PageWidgets::MakeSprite(root(), reached ? GoalBadge(goal) : GoalBadgeLocked(goal));
  // Scaled by its width on both axes. A sprite without width keeps its scale, as the division
  // would fail.
  if (badge->size.x > 0.0f) badge->scale = glm::vec2(badgeSize / badge->size.x);
  badge->SetPosition(left + 0.5f * badgeSize, y);
  row.badge = _sheetNode->AddChild(std::move(badge));

  const float textLeft = left + badgeSize + kGap;
  const float right = 0.5f * kPanelWidth - kPadding;
  auto placeLeft = [&](engine::ui::Label& label, float centreY) {
    label.anchor = {0.0f, 0.5f};
    label.alignment = 0.0f;
    label.SetPosition(textLeft, centreY);
  };

  // Made before the title, whose width limit depends on how wide this word turns out.
  auto status = PageWidgets::MakePanelLabel(root(), root().GetString(reached ? "LabelGoalEarned" : "LabelGoalNotYet"));
  status->scale = glm::vec2(kStatusScale);
  if (reached) status->colour = kReachedColour;
  PageWidgets::FitWidth(*status, kStatusWidth);
  status->anchor = {1.0f, 0.5f};
  status->alignment = 1.0f;

  auto title = PageWidgets::MakePanelLabel(root(), root().GetString(GoalTitleKey(goal)));
  title->scale = glm::vec2(kTitleScale);
  // With a badge of 38 the texts start at -76 and end at 120, so a status 62 wide leaves the title
  // 196 - 62 - 6 = 128 points.
  PageWidgets::FitWidth(*title, right - textLeft - status->width() - kGap);
  auto how = PageWidgets::MakePanelLabel(root(), root().GetString(GoalHowKey(goal)));
  how->scale = glm::vec2(kHowScale);
  PageWidgets::WrapToWidth(*how, right - textLeft);
  // Both lines centred on the row together; the status beside the title.
  const float block = title->height() + how->height();
  // With a title 20 high and a text 10 high the block is 30: the title's centre lands at y + 5 and
  // the text's at y - 10, so they touch and together centre on y.
  const float titleY = y + 0.5f * block - 0.5f * title->height();
  placeLeft(*title, titleY);
  placeLeft(*how, y - 0.5f * block + 0.5f * how->height());
  status->SetPosition(right, titleY);
  row.title = _sheetNode->AddChild(std::move(title));
  row.how = _sheetNode->AddChild(std::move(how));
  row.status = _sheetNode->AddChild(std::move(status));
  rows.push_back(row);
}

}  // namespace Pindrake
