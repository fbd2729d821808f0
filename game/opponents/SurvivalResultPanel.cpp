/*
 * Turns a finished computer match into its result page. Build loads the survival atlas, takes both
 * totals from the preferences, has SurvivalResult apply the run's rules, and fills the page's
 * labels, icons, tallies, plate and button from the tally that comes back. It leaves pointers to
 * the new icon, tally lines and plate in the page. The tally's playerWon picks the winner's name,
 * the plate and what the button does.
 */
#include "game/opponents/SurvivalResultPanel.h"

#include <algorithm>

#include "engine/Engine.h"
#include "game/common/JSONKeys.h"
#include "game/common/PreferenceKeys.h"
#include "game/match/GameOverPPPage.h"
#include "game/menus/Analytics.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"
#include "game/opponents/PlayerProfile.h"
#include "game/opponents/SurvivalModePage.h"
#include "game/opponents/SurvivalResult.h"
#include "game/throw/Audio.h"

namespace Pindrake {

void SurvivalResultPanel::Build() {
  // The opponents' badges and the Winner and YouLose plates.
  _root.LoadAtlas(SurvivalModePage::kAtlas);
  _page.mainMenu->AddReleaseHandler([this](engine::ui::Button&) { _root.UnloadAtlas(SurvivalModePage::kAtlas); });
  auto& e = _root.engine();
  auto& prefs = e.prefs;
  const int player = prefs.GetInt(PlayerResultKeys::For(0, PlayerResultKeys::totalScore));
  const int opponent = prefs.GetInt(PlayerResultKeys::For(1, PlayerResultKeys::totalScore));
  const auto tally = SurvivalResult::Apply(e, player, opponent);

  // Apply may already have moved the run on to the next opponent, so the name comes from the
  // opponent noted when the game finished, not from the current level. With no profile the name is
  // "?" and the page keeps its second icon.
  const auto profile = Utilities::PlayerProfile(e, SurvivalResult::Opponent(e));
  const std::string opponentName = profile ? (*profile)[JSONKeys::image].get<std::string>() : std::string("?");
  const std::string you = _root.GetString("LabelYou");
  if (_page.label.size() >= 3) {
    _page.strings[0] = you;
    _page.label[0]->SetText(you);
    _page.strings[2] = opponentName;
    _page.label[2]->SetText(opponentName);
  }
  if (_page.icons.size() >= 2 && profile) {
    _page.icons[1]->visible = false;
    auto* icon =
        _page.iconsContainer->AddChild(PageWidgets::MakeSprite(_root, (*profile)[JSONKeys::icon].get<std::string>()));
    icon->position = _page.icons[1]->position;  // in the computer's place, below the player's
    _page.opponentIcon = icon;
  }

  // The run's score and average count the games won; with none won there is no average to show.
  const bool anyWon = tally.challengersDefeated > 0;
  const std::pair<const char*, std::string> tallies[] = {
      {"LabelChallengersDefeated", std::to_string(tally.challengersDefeated)},
      {"LabelSurvivalScore", std::to_string(tally.score)},
      {"LabelRunAverage", anyWon ? std::to_string(tally.average) : std::string(kNoAverage)}};
  // The three lines get y 0, -15 and -30 in the container.
  float y = 0.0f;
  for (const auto& [key, value] : tallies) {
    auto line = PageWidgets::MakePanelLabel(_root, _root.GetString(key) + ": " + value);
    line->scale = glm::vec2(kTallyScale);
    line->SetPosition(0.0f, y);
    _page.tallies.push_back(_page.backgroundContainer->AddChild(std::move(line)));
    y -= kTallyStep;
  }

  if (_page.result)
    _page.result->SetText(_root.GetString("LabelWinner") + ": " + (tally.playerWon ? you : opponentName));
  if (_page.gameOver) _page.gameOver->visible = false;
  auto* plate =
      _page.backgroundContainer->AddChild(PageWidgets::MakeSprite(_root, tally.playerWon ? "Winner" : "YouLose"));
  if (_page.gameOver) plate->SetPosition(_page.gameOver->x(), _page.gameOver->y());
  _page.survivalPlate = plate;

  auto& button = *_page.playAgain;
  PageWidgets::SetButtonText(_root, button, tally.playerWon ? "LabelNextChallenger" : "MenuNewGame");
  button.AddReleaseHandler([this](engine::ui::Button& b) { _root.audio().HandleMenuButtonAudioRelease(b); });
  // Of these two handlers only the loss one unloads the atlas; after a win the button opens the
  // survival page, whose atlas this is.
  if (tally.playerWon)
    button.AddReleaseHandler([this](engine::ui::Button&) { HandleNextChallengerRelease(); });
  else
    button.AddReleaseHandler([this](engine::ui::Button&) {
      _root.UnloadAtlas(SurvivalModePage::kAtlas);
      _page.HandlePlayAgainRelease();
    });
}

// GameOverPP goes on the back record before the page changes. If the result page is built again on
// the way back, Apply finds nothing pending and returns the stored tally, so the win isn't counted
// twice.
void SurvivalResultPanel::HandleNextChallengerRelease() {
  Analytics::Of(_root.engine()).Event("next challenger", Analytics::CurrentLevel(_root.engine()));
  _root.backRecord().AddBackRecord(ZorPageType::GameOverPP);
  _root.GoToPage(ZorPageType::SurvivalModePage);
}

}  // namespace Pindrake
