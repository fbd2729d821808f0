/*
 * Builds a page with three tabbed sections over one panel and an export button, and swaps them all
 * for one game's card when a row is tapped. Start copies the history, then lays out from the edges
 * inward: export button at the bottom, tabs at the top, panel in what remains, so each step reads
 * sizes from widgets made before it. Tabs, rows and the back key change only _tab or card;
 * ShowSections then works out from those two what is visible.
 */
#include "game/history/HistoryPage.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Stage.h"
#include "game/history/HistoryCsv.h"
#include "game/history/HistoryPinsPanel.h"
#include "game/history/HistoryRow.h"
#include "game/history/HistoryStore.h"
#include "game/history/HistoryTrendsPanel.h"
#include "game/history/HistoryWidgets.h"
#include "game/history/KeptGameCard.h"
#include "game/replay/WatchButton.h"
#include "game/menus/BackButton.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageNotice.h"
#include "game/menus/PageWidgets.h"
#include "game/throw/Audio.h"

namespace Pindrake {

namespace {
constexpr float kMostPanelWidth = 340.0f;  // points; wider windows leave room either side
constexpr float kSideMargin = 5.0f;
constexpr float kGap = 4.0f;
constexpr float kTabScale = 0.8f;
constexpr float kExportScale = 0.75f;
constexpr float kListPadding = 12.0f;  // clear of the panel's rounded border
constexpr float kRowGap = 1.0f;
// Under the panel, room for the notice that says where the export went.
constexpr float kNoticeRoom = 26.0f;
// In the order of the Tab enum, since BuildTabs turns an index into this array straight into a
// Tab.
constexpr std::array<const char*, 3> kTabKeys = {"HistoryTabGames", "HistoryTabTrends", "HistoryTabPins"};
// The tabs not shown are dimmed; their light text reads the better for it.
constexpr glm::vec4 kOtherTabTint{0.55f, 0.55f, 0.6f, 1.0f};
}  // namespace

void HistoryPage::Start() {
  PageWidgets::AddScrimOverPlay(root(), *this);
  Add<BackButton>(root());
  heading = PageWidgets::AddHeading(root(), *this, "MenuHistory");
  // A copy, so the list, the charts, the cards and the export all work from the same games for as
  // long as the page lives.
  _history = HistoryStore::Of(engine()).history();

  const auto& stage = root().stage();
  const float top = PageWidgets::BelowHeading(root());
  const float bottom = -0.5f * stage.heightPoints() + kGap;
  // A stage 320 points wide gives a panel of 310; one of 400 would give 390 and is held to 340.
  const float width = std::min(kMostPanelWidth, stage.widthPoints() - 2.0f * kSideMargin);

  auto exportButton_ = PageWidgets::MakeMenuButton(root(), "HistoryExport");
  exportButton_->scale = glm::vec2(kExportScale);
  // Stage coordinates run from the centre and a position is a widget's middle, hence the half
  // height added to the bottom edge.
  exportButton_->SetPosition(0.0f, bottom + 0.5f * exportButton_->height());
  exportButton_->AddReleaseHandler([this](engine::ui::Button&) { Export(); });
  exportButton_->AddReleaseHandler([this](engine::ui::Button& b) { root().audio().HandleMenuButtonAudioRelease(b); });
  exportButton = AddChild(std::move(exportButton_));

  // The tabs and the export button must both exist before the panel is measured, as its top and
  // bottom are taken from their heights.
  BuildTabs(top);
  const float panelTop = top - tabs[0]->height() - kGap;
  const float panelBottom = exportButton->y() + 0.5f * exportButton->height() + kGap + kNoticeRoom;
  _panelSize = {width, panelTop - panelBottom};
  background = AddChild(PageWidgets::MakeSprite(root(), "BackgroundPanel"));
  background->size = _panelSize;
  background->SetPosition(0.0f, 0.5f * (panelTop + panelBottom));

  BuildList(_panelSize);
  trends = AddChild(std::make_unique<HistoryTrendsPanel>(root(), _panelSize, _history.games(), _history.AllTime()));
  pins = AddChild(
      std::make_unique<HistoryPinsPanel>(root(), _panelSize, CountLatest(_history.games(), _history.games().size())));
  // Each section lays itself out around its own centre, so sharing the background's position lines
  // it up with the panel. The casts give the braced list a single element type.
  for (engine::ui::Node* section :
       {gamesList, static_cast<engine::ui::Node*>(trends), static_cast<engine::ui::Node*>(pins)})
    section->position = background->position;
  // Comes last because it reaches ShowSections, which dereferences every section, every tab and
  // the export button.
  ShowTab(Tab::Games);
}

// `y` is the top edge of the row of tabs, not its middle.
void HistoryPage::BuildTabs(float y) {
  const float stageWidth = root().stage().widthPoints();
  for (size_t i = 0; i < tabs.size(); ++i) {
    auto tab = PageWidgets::MakeTextButton(root(), "ButtonPlayVs", "ButtonPlayVsDown", kTabKeys[i]);
    tab->name = kTabKeys[i];
    tab->scale = glm::vec2(kTabScale);
    // Three across, narrowed further where the window is narrow.
    const float across = 3.0f * tab->width() + 2.0f * kGap;
    // With tabs 120 points wide, three and their gaps take 368; on a stage of 320 only 310 are
    // free, so the scale is multiplied by about 0.84.
    if (across > stageWidth - 2.0f * kSideMargin) tab->scale *= (stageWidth - 2.0f * kSideMargin) / across;
    if (auto* label = PageWidgets::ButtonLabel(*tab)) PageWidgets::FitWidth(*label, 0.82f * tab->upSprite().size.x);
    // Indices 0, 1 and 2 become offsets of -1, 0 and 1 tab widths, which centres the middle tab.
    tab->SetPosition((float(i) - 1.0f) * (tab->width() + kGap), y - 0.5f * tab->height());
    const Tab which = Tab(i);
    tab->AddReleaseHandler([this, which](engine::ui::Button&) { ShowTab(which); });
    tab->AddReleaseHandler([this](engine::ui::Button& b) { root().audio().HandleMenuButtonAudioRelease(b); });
    tabs[i] = AddChild(std::move(tab));
  }
}

void HistoryPage::BuildList(glm::vec2 size) {
  gamesList = Add<engine::ui::Node>();
  gamesList->name = "HistoryGames";
  const auto& games = _history.games();
  // The note is a child of gamesList, so it shows and hides with the Games tab just as rows would;
  // `rows` stays empty.
  if (games.empty()) {
    auto note = PageWidgets::MakePanelLabel(root(), root().GetString("HistoryNoGames"));
    note->scale = glm::vec2(0.6f);
    PageWidgets::WrapToWidth(*note, size.x - 2.0f * kListPadding);
    gamesList->AddChild(std::move(note));
    return;
  }
  // Divided by kGamesListed rather than the number of games, so a short history has rows of the
  // same height, filled from the top. A panel 424 points high gives 20 points a row, 19 of them
  // strip.
  const float rowHeight = (size.y - 2.0f * kListPadding) / float(kGamesListed);
  const glm::vec2 rowSize{size.x - 2.0f * kListPadding, rowHeight - kRowGap};
  for (size_t i = 0; i < std::min(kGamesListed, games.size()); ++i) {
    // The newest game is at the back: of 25 games, row 0 shows index 24 and row 19 index 5.
    // OpenGame repeats this mapping, and the two must stay alike or a tap opens the wrong game.
    const KeptGame& game = games[games.size() - 1 - i];
    const HistoryRow::Texts texts{HistoryWidgets::LocalDate(game.date), ModeText(root(), game),
                                  std::to_string(game.score())};
    auto* row = gamesList->AddChild(std::make_unique<HistoryRow>(root(), rowSize, texts, [this, i] { OpenGame(i); }));
    row->SetPosition(0.0f, 0.5f * size.y - kListPadding - rowHeight * (float(i) + 0.5f));
    rows.push_back(row);
  }
}

void HistoryPage::ShowTab(Tab tab) {
  _tab = tab;
  for (size_t i = 0; i < tabs.size(); ++i) tabs[i]->upSprite().colour = Tab(i) == tab ? glm::vec4(1.0f) : kOtherTabTint;
  ShowSections();
}

// Must run after every change to _tab or card. An open card hides the tabs and the export button
// too, so neither can be used behind it.
void HistoryPage::ShowSections() {
  const bool open = card != nullptr;
  gamesList->visible = !open && _tab == Tab::Games;
  trends->visible = !open && _tab == Tab::Trends;
  pins->visible = !open && _tab == Tab::Pins;
  for (auto* tab : tabs) tab->visible = !open;
  exportButton->visible = !open;
}

// The limit is the number of games kept, not the number of rows, and an index beyond it is
// ignored.
void HistoryPage::OpenGame(size_t index) {
  const auto& games = _history.games();
  if (index >= games.size()) return;
  // Closes any card already open, so there is at most one and `card` never loses track of a node
  // still on the page.
  CloseGame();
  // The menu root keeps a removed node until the frame is done, so the card's
  // own button may close it.
  auto made =
      std::make_unique<KeptGameCard>(root(), _panelSize, games[games.size() - 1 - index], [this] { CloseGame(); });
  made->position = background->position;
  card = AddChild(std::move(made));
  WatchButton::AddIfWatchable(root(), *card->actionSlot, *this, card->game().inputs);
  ShowSections();
}

void HistoryPage::CloseGame() {
  if (!card) return;
  root().Discard(RemoveChild(card));
  // Cleared before ShowSections, which takes a non-null card to mean that the sections stay
  // hidden.
  card = nullptr;
  ShowSections();
}

void HistoryPage::BackKeyPressed() {
  if (card) {
    CloseGame();
    return;
  }
  ZorPage::BackKeyPressed();
}

void HistoryPage::Export() {
  const auto& prefs = engine().prefs;
  // The CSV goes into the preferences' folder, so without open preferences there is nowhere to
  // write and no notice is shown.
  if (!prefs.isOpen()) return;
  const auto file = prefs.file().parent_path() / kHistoryCsvName;
  std::string why;
  const bool written = ExportHistory(_history, file, why);
  if (!written) engine().log.Error("history: export failed: " + why);
  // The file's name in the sentence, the whole path under it.
  std::string text = root().GetString(written ? "HistoryExported" : "HistoryExportFailed");
  // A translation without the {0} mark is shown as it stands.
  if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, file.filename().string());
  // Success and failure share this notice, placed just above the export button in the strip Start
  // kept free with kNoticeRoom.
  PageNotice::Show(root(), *this, text, file.string(), exportButton->y() + 0.5f * exportButton->height() + kGap);
}

}  // namespace Pindrake
