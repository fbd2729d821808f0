#include "game/match/GameOverPage.h"

#include "engine/Engine.h"
#include "game/match/SaveDataTags.h"
#include "game/menus/Analytics.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"
#include "game/throw/Audio.h"

namespace Pindrake {

namespace {
constexpr float kLineScale = 0.8f;
}  // namespace

void GameOverPage::Start() {
  auto& prefs = engine().prefs;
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

  background = AddChild(PageWidgets::MakeSprite(root(), "BackgroundPanel"));
  const float panelW = background->width(), panelH = background->height();
  background->SetPosition(0.0f, playAgain->y() + playAgain->height() + 0.5f * panelH);

  const float step = panelH / static_cast<float>(kLines.size() + 2);
  float offset = 0.0f;
  for (size_t i = 0; i < kLines.size(); ++i) {
    strings.push_back(root().GetString(kLines[i].first) + ": " + std::to_string(prefs.GetInt(kLines[i].second)));
    auto line = PageWidgets::MakePanelLabel(root(), strings.back());
    line->anchor = anchorPoint;
    line->scale = glm::vec2(kLineScale);
    PageWidgets::FitWidth(*line, 0.8f * panelW);
    line->SetPosition(-0.4f * panelW, background->y() + 0.425f * panelH + offset);
    label.push_back(AddChild(std::move(line)));
    offset -= i == kLastGameLine ? 1.5f * step : step;
  }
}

void GameOverPage::HandleMainMenuRelease() {
  root().audio().PlaySound("Menu/button_menu_22k");
  engine().LoadScene("MainMenu");
}

void GameOverPage::HandlePlayAgainRelease() {
  root().audio().PlaySound("Menu/start_game_22k");
  engine::SetTextBool(engine().prefs, SaveDataTags::paused, false);
  Analytics::Of(engine()).Event("play again", Analytics::CurrentLevel(engine()));
  engine().LoadScene("main");
}

}  // namespace Pindrake
