/*
 * Builds the result page for a single bowler from values in the preferences. Start lays it out
 * from the bottom up: buttons, then the panel above them, then the text measured down from the
 * panel's top. The table kLines drives that text by pairing a caption key with a preference key;
 * its first entry becomes the heading and large score, and the rest become evenly stepped lines.
 * The two release handlers leave for the menu or a new game.
 */
#include "game/match/GameOverPage.h"

#include "engine/Engine.h"
#include "game/common/SaveDataTags.h"
#include "game/menus/Analytics.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"
#include "game/replay/SaveReplayButton.h"
#include "game/throw/Audio.h"

namespace Pindrake {

namespace {
constexpr float kLineScale = 0.8f;
constexpr float kHeadingScale = 1.15f;
constexpr float kScoreScale = 2.6f;
constexpr glm::vec4 kScoreColour{1.0f, 0.82f, 0.25f, 1.0f};
constexpr glm::vec4 kScoreOutline{0.02f, 0.04f, 0.12f, 0.9f};
// Down from the panel's top, in panel heights: the heading, the score under
// it, then the other lines spread over the rest of the panel.
constexpr float kHeadingDrop = 0.09f;
constexpr float kScoreDrop = 0.245f;
constexpr float kFirstLineDrop = 0.43f;
constexpr float kLastLineDrop = 0.9f;
}  // namespace

void GameOverPage::Start() {
  auto& prefs = engine().prefs;
  // Every run of Start reports a finished level, so running it twice for one game would count that
  // game twice.
  Analytics::Of(engine()).LevelEnd(Analytics::CurrentLevel(engine()), prefs.GetInt("Player0TotalScore"));

  mainMenu = AddChild(PageWidgets::MakeMenuButton(root(), "MenuMainMenu"));
  const float h = mainMenu->height();
  mainMenu->SetPosition(0.0f, -4.0f * h);
  mainMenu->AddReleaseHandler([this](engine::ui::Button&) { HandleMainMenuRelease(); });
  mainMenu->AddReleaseHandler([this](engine::ui::Button& b) { root().audio().HandleMenuButtonAudioRelease(b); });

  playAgain = AddChild(PageWidgets::MakeMenuButton(root(), "MenuPlayAgain"));
  playAgain->SetPosition(0.0f, -2.75f * playAgain->height());
  playAgain->AddReleaseHandler([this](engine::ui::Button&) { HandlePlayAgainRelease(); });
  playAgain->AddReleaseHandler([this](engine::ui::Button& b) { root().audio().HandleMenuButtonAudioRelease(b); });
  SaveReplayButton::AddIfBowled(root(), *this, *mainMenu);

  background = AddChild(PageWidgets::MakeSprite(root(), "BackgroundPanel"));
  const float panelW = background->width(), panelH = background->height();
  background->SetPosition(0.0f, playAgain->y() + playAgain->height() + 0.5f * panelH);

  const float panelTop = background->y() + 0.5f * panelH;
  // The first entry is included although the loop below skips it, so that strings[i] matches
  // kLines[i].
  for (const auto& [textKey, valueKey] : kLines)
    strings.push_back(root().GetString(textKey) + ": " + std::to_string(prefs.GetInt(valueKey)));

  // The final score is the heading, with its number large beneath it.
  auto heading = PageWidgets::MakePanelLabel(root(), root().GetString(kLines[0].first));
  heading->scale = glm::vec2(kHeadingScale);
  PageWidgets::FitWidth(*heading, 0.8f * panelW);
  heading->SetPosition(0.0f, panelTop - kHeadingDrop * panelH);
  label.push_back(AddChild(std::move(heading)));
  auto score = PageWidgets::MakeLabel(root(), std::to_string(prefs.GetInt(kLines[0].second)));
  score->scale = glm::vec2(kScoreScale);
  score->colour = kScoreColour;
  score->outlineColour = kScoreOutline;
  score->SetPosition(0.0f, panelTop - kScoreDrop * panelH);
  // Kept out of label, where the heading holds index 0 and each later line sits at its own kLines
  // index.
  finalScore = AddChild(std::move(score));

  // The career lines stand half a step apart from the game's.
  const float steps = static_cast<float>(kLines.size() - 2) + 0.5f;
  // Were kLines to hold 8 entries, 7 lines would leave 6 gaps, one of them half a step longer, so
  // 6.5 steps share 0.47 of the panel height. The table needs at least two entries, as size() - 2
  // is unsigned and would wrap.
  const float step = (kLastLineDrop - kFirstLineDrop) * panelH / steps;
  float y = panelTop - kFirstLineDrop * panelH;
  for (size_t i = 1; i < kLines.size(); ++i) {
    auto line = PageWidgets::MakePanelLabel(root(), strings[i]);
    line->anchor = anchorPoint;
    line->scale = glm::vec2(kLineScale);
    PageWidgets::FitWidth(*line, 0.8f * panelW);
    line->SetPosition(-0.4f * panelW, y);
    label.push_back(AddChild(std::move(line)));
    // The longer gap follows kLastGameLine. The last line reaches kLastLineDrop only if that index
    // has another line after it.
    y -= i == kLastGameLine ? 1.5f * step : step;
  }
}

void GameOverPage::HandleMainMenuRelease() {
  root().audio().PlaySound("Menu/button_menu_22k");
  engine().LoadScene("MainMenu");
}

// The stored pause is cleared before the game scene loads, so the flag doesn't carry over into the
// new game.
void GameOverPage::HandlePlayAgainRelease() {
  root().audio().PlaySound("Menu/start_game_22k");
  engine::SetTextBool(engine().prefs, SaveDataTags::paused, false);
  Analytics::Of(engine()).Event("play again", Analytics::CurrentLevel(engine()));
  engine().LoadScene("main");
}

}  // namespace Pindrake
