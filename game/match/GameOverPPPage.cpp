/*
 * Builds the result page for a match of several bowlers from the scores kept in the preferences,
 * then leads on to the menu or another game. Start does the work in a fixed order: scores,
 * buttons, panel, icons, score lines, result and plate title, each placed from widgets made before
 * it. Winners picks out the best bowlers, and both the highlighted lines and the trophies use its
 * indexes. At the end a survival match hands the page to SurvivalResultPanel, while any other
 * match gets a play-again button wired here.
 */
#include "game/match/GameOverPPPage.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/common/PreferenceKeys.h"
#include "game/common/SaveDataTags.h"
#include "game/menus/Analytics.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"
#include "game/opponents/SurvivalResult.h"
#include "game/opponents/SurvivalResultPanel.h"
#include "game/replay/SaveReplayButton.h"
#include "game/throw/Audio.h"

namespace Pindrake {

namespace {
// Sizes the row table and caps the bowler count in Start, so a lookup by bowler stays inside
// kIconRows.
constexpr int kMaxBowlers = kMostBowlers;
constexpr float kIconRows[kMaxBowlers] = {1.25f, 0.0f, -1.25f, -2.5f};
constexpr float kResultScale = 0.8f;
constexpr float kNameToScore = 15.0f;      // between a bowler's name and score
constexpr float kBowlerToBowler = 24.75f;  // between one bowler's score and the next name
constexpr glm::vec4 kResultColour = GameOverPPPage::kWinnerColour;
constexpr glm::vec4 kResultOutline{0.02f, 0.04f, 0.12f, 0.9f};
// The plate's band is a little above the middle of its picture.
constexpr float kPlateTitleRise = 0.05f;
}  // namespace

// Defined here because the header only forward-declares SurvivalResultPanel, and unique_ptr needs
// the full type to delete it.
GameOverPPPage::~GameOverPPPage() = default;

// The atlas loaded here is released by the two release handlers, so another way off the page would
// have to unload it too.
GameOverPPPage::GameOverPPPage(MenuMain& root) : ZorPage(root) {
  name = "GameOverPPPage";
  root.LoadAtlas(kAtlas);
}

// Scores {120, 150, 150} give {1, 2}. The empty case must return early, since max_element would
// then yield end(), which can't be dereferenced. If everybody scores 0, everybody wins.
std::vector<int> GameOverPPPage::Winners(const std::vector<int>& scores) {
  std::vector<int> winners;
  if (scores.empty()) return winners;
  const int best = *std::max_element(scores.begin(), scores.end());
  for (size_t i = 0; i < scores.size(); ++i)
    if (scores[i] == best) winners.push_back(static_cast<int>(i));
  return winners;
}

// Turns 0-based indexes into 1-based player numbers. With no winners the text is empty, and the
// tie form keeps the space after its last entry.
std::string GameOverPPPage::ResultText(const std::vector<int>& winners, const std::string& winnerText,
                                       const std::string& playerText, const std::string& tieText) {
  if (winners.empty()) return {};
  if (winners.size() == 1) return winnerText + ": " + playerText + " " + std::to_string(winners.front() + 1);
  std::string text = tieText + ": ";
  for (int w : winners) text.append("P").append(std::to_string(w + 1)).append(" ");
  return text;
}

void GameOverPPPage::Start() {
  auto& prefs = engine().prefs;
  // A stored count outside 0 to 4 is pulled into range before it drives the loops and the row
  // lookups.
  const int players = std::clamp(prefs.GetInt(SaveDataTags::numberOfPlayers), 0, kMaxBowlers);
  std::vector<int> scores;
  for (int i = 0; i < players; ++i)
    scores.push_back(prefs.GetInt(PlayerResultKeys::For(i, PlayerResultKeys::totalScore)));
  // A survival result shown again (a reload) is not a game ending again; the
  // level is read before the result moves the run on.
  const bool survival = engine::ArrayPrefs::GetBool(prefs, SaveDataTags::survivialMode);
  // Outside survival this reports each time Start runs. Only the first bowler's score is sent, or
  // 0 when there are no bowlers.
  if (!survival || SurvivalResult::IsPending(engine()))
    Analytics::Of(engine()).LevelEnd(Analytics::CurrentLevel(engine()), scores.empty() ? 0 : scores.front());

  mainMenu = AddChild(PageWidgets::MakeMenuButton(root(), "MenuMainMenu"));
  mainMenu->SetPosition(0.0f, -4.0f * mainMenu->height());
  mainMenu->AddReleaseHandler([this](engine::ui::Button&) { HandleMainMenuRelease(); });
  mainMenu->AddReleaseHandler([this](engine::ui::Button& b) { root().audio().HandleMenuButtonAudioRelease(b); });
  // Made without a caption or handlers, because these depend on the kind of match;
  // SetUpPassAndPlay fills them in when it isn't survival.
  playAgain = AddChild(PageWidgets::MakeMenuButton(root(), ""));
  playAgain->SetPosition(0.0f, -2.75f * playAgain->height());
  SaveReplayButton::AddIfBowled(root(), *this, *mainMenu);

  backgroundContainer = Add<engine::ui::Node>();
  background = backgroundContainer->AddChild(PageWidgets::MakeSprite(root(), "BackgroundPanel"));
  const float panelW = background->width(), panelH = background->height();
  // Puts the panel's lower edge one button height above playAgain's position, so the panel follows
  // the button if its size changes.
  background->SetPosition(0.0f, playAgain->y() + playAgain->height() + 0.5f * panelH);
  gameOver = backgroundContainer->AddChild(PageWidgets::MakeSprite(root(), "NetworkGameOver"));
  gameOver->SetPosition(0.0f, background->y() + 0.4f * panelH);

  // Icons come first: AddScoreLines starts its text beside the last icon, and AddResult hangs
  // trophies next to the winners' icons.
  AddIcons(players, panelW, background->y() - kBowlersDrop * panelH);
  AddScoreLines(scores, panelH, background->y() - kBowlersDrop * panelH);
  AddResult(scores);
  AddPlateTitle();

  if (survival) {
    _survivalPanel = std::make_unique<SurvivalResultPanel>(root(), *this);
    _survivalPanel->Build();
  } else {
    SetUpPassAndPlay();
  }
}

void GameOverPPPage::AddIcons(int players, float panelW, float panelY) {
  iconsContainer = backgroundContainer->Add<engine::ui::Node>();
  for (int i = 1; i <= players; ++i) {
    auto* icon = iconsContainer->AddChild(PageWidgets::MakeSprite(root(), "Player" + std::to_string(i) + "_icon"));
    icon->SetPosition(-0.2f * panelW, panelY + icon->height() * kIconRows[i - 1]);
    icons.push_back(icon);
  }
}

// Each bowler adds two strings, name then score, so string k belongs to bowler k / 2 and an odd k
// is a score. The strings and label vectors keep this same order.
void GameOverPPPage::AddScoreLines(const std::vector<int>& scores, float panelH, float panelY) {
  const std::string player = root().GetString("LabelPlayer"), score = root().GetString("LabelScore");
  for (size_t i = 0; i < scores.size(); ++i) {
    strings.push_back(player + " " + std::to_string(i + 1));
    strings.push_back(score + ": " + std::to_string(scores[i]));
  }
  const float x = icons.empty() ? 0.0f : icons.back()->x() + icons.back()->width();
  const float right = background->x() + 0.5f * background->width();
  float offset = 0.0f;
  const std::vector<int> winners = Winners(scores);
  for (size_t k = 0; k < strings.size(); ++k) {
    auto line = PageWidgets::MakePanelLabel(root(), strings[k]);
    line->anchor = anchorPoint;
    line->scale = glm::vec2(kLineScale);
    // Strings 2 and 3 both map to index 1, so a winner's name and score are highlighted together.
    if (std::find(winners.begin(), winners.end(), static_cast<int>(k / 2)) != winners.end()) {
      line->colour = kWinnerColour;
      line->outlineColour = kResultOutline;
      line->scale = glm::vec2(kWinnerLineScale);
    }
    // The line may take 92% of the room between its start and the panel's right edge, which leaves
    // a margin there.
    PageWidgets::FitWidth(*line, 0.92f * (right - x));
    line->SetPosition(x, panelY + 0.185f * panelH + offset);
    label.push_back(backgroundContainer->AddChild(std::move(line)));
    // The offsets run 0, -15, -39.75, -54.75: a short gap from name to score, then a longer one to
    // the next bowler, 39.75 in all per bowler.
    offset -= k % 2 == 1 ? kBowlerToBowler : kNameToScore;
  }
}

void GameOverPPPage::AddResult(const std::vector<int>& scores) {
  wonPlayers = Winners(scores);
  auto text = ResultText(wonPlayers, root().GetString("LabelWinner"), root().GetString("LabelPlayer"),
                         root().GetString("LabelTie"));
  // The outcome is the panel's heading: gold, like the one-bowler page's score.
  auto line = PageWidgets::MakeLabel(root(), text);
  line->colour = kResultColour;
  line->outlineColour = kResultOutline;
  line->scale = glm::vec2(kResultScale);
  PageWidgets::FitWidth(*line, 0.9f * background->width());
  line->SetPosition(0.0f, gameOver->y() - 0.9f * gameOver->height());
  result = backgroundContainer->AddChild(std::move(line));
  for (int w : wonPlayers) {
    // These indexes come from the scores but are used on the icons, so the check keeps the lookup
    // in range should the two lists differ in length.
    if (w < 0 || w >= static_cast<int>(icons.size())) continue;
    const auto* icon = icons[static_cast<size_t>(w)];
    auto* trophy = iconsContainer->AddChild(PageWidgets::MakeSprite(root(), "NetworkTrophyIcon"));
    // Left of the icon, on its row; the score lines take the right side.
    trophy->SetPosition(icon->x() - 1.25f * icon->width(), icon->y());
    trophies.push_back(trophy);
  }
}

void GameOverPPPage::AddPlateTitle() {
  // Across the plate's band, between the flags at its ends; a computer match
  // hides the plate, and its words with it, for its own.
  auto title = PageWidgets::MakeLabel(root(), root().GetString("LabelGameOver"));
  title->colour = PageWidgets::kMenuButtonTextColour;
  title->scale = glm::vec2(kResultScale);
  PageWidgets::FitWidth(*title, 0.45f * gameOver->width());
  // The title is a child of the plate, so this position is relative to the plate and not to the
  // page.
  title->SetPosition(0.0f, kPlateTitleRise * gameOver->height());
  plateTitle = gameOver->AddChild(std::move(title));
}

void GameOverPPPage::SetUpPassAndPlay() {
  PageWidgets::SetButtonText(root(), *playAgain, "MenuPlayAgain");
  playAgain->AddReleaseHandler([this](engine::ui::Button& b) { root().audio().HandleMenuButtonAudioRelease(b); });
  playAgain->AddReleaseHandler([this](engine::ui::Button&) { HandlePlayAgainRelease(); });
}

void GameOverPPPage::HandleMainMenuRelease() {
  // The flag lives in the preferences and would outlast this page, so it is cleared on leaving for
  // the menu. The back key takes this same path.
  engine::ArrayPrefs::SetBool(engine().prefs, SaveDataTags::survivialMode, false);
  root().audio().PlaySound("Menu/button_menu_22k");
  engine().LoadScene("MainMenu");
  root().UnloadAtlas(kAtlas);
}

// Leaves the survival flag as it is, unlike the way to the menu, but clears the stored pause
// before the game scene loads.
void GameOverPPPage::HandlePlayAgainRelease() {
  root().audio().PlaySound("Menu/start_game_22k");
  engine::SetTextBool(engine().prefs, SaveDataTags::paused, false);
  root().UnloadAtlas(kAtlas);
  Analytics::Of(engine()).Event("play again", Analytics::CurrentLevel(engine()));
  engine().LoadScene("main");
}

}  // namespace Pindrake
