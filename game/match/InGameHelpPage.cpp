/*
 * Shows the controls before play and then hands over to the game or practice page. The constructor
 * pauses the game, and Start() works out the kind of game and either leaves at once or builds the
 * panel with its hint. A tap or a key goes through Dismiss(), which remembers the choice, while
 * the back key calls ExitHelp() directly and so leaves the help to appear next time. The _exited
 * flag lets the page close once.
 */
#include "game/match/InGameHelpPage.h"

#include "engine/Engine.h"
#include "game/common/SaveDataTags.h"
#include "game/match/Activation.h"
#include "game/match/GameController.h"
#include "game/match/GameState.h"
#include "game/menus/Analytics.h"
#include "game/menus/HelpPanel.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageNotice.h"
#include "game/menus/PageWidgets.h"
#include "game/menus/SaveFolderNotice.h"

namespace Pindrake {

namespace {
constexpr float kHintGap = 8.0f;  // points between the panel and the hint under it
}  // namespace

InGameHelpPage::InGameHelpPage(MenuMain& root) : ZorPage(root) {
  name = "InGameHelpPage";
  if (auto* state = GameState::instance(engine())) state->PauseGame();
}

// True means the help has been dismissed for this kind of game. The reference lets Start() read
// the flag and Dismiss() set it; gameType must be settled first.
bool& InGameHelpPage::DismissedFlag() const {
  auto& flags = Activation::Of(engine());
  switch (gameType) {
    case GameType::multiPlayer: return flags.isActiveMultiplayer;
    case GameType::practice: return flags.isActivePractice;
    case GameType::singlePlayer: break;
  }
  return flags.isActiveSingle;
}

void InGameHelpPage::Start() {
  // The number of players is tested first, since a GameController would otherwise make a game of
  // several bowlers count as singlePlayer.
  if (engine().prefs.GetInt(SaveDataTags::numberOfPlayers) > 1)
    gameType = GameType::multiPlayer;
  else if (engine().FindObjectOfType<GameController>())
    gameType = GameType::singlePlayer;
  else
    gameType = GameType::practice;
  isActive = !DismissedFlag();
  if (!isActive) {
    ExitHelp();
    return;
  }
  const HelpType panel = gameType == GameType::multiPlayer ? HelpType::Multiplayer
                         : gameType == GameType::practice  ? HelpType::Practice
                                                           : HelpType::SinglePlayer;
  root().LoadAtlas(HelpPanel::kAtlas);
  AddChild(PageWidgets::MakeScrim(root()));
  helpPanel = Add<HelpPanel>(root(), panel);
  helpPanel->Button().AddReleaseHandler([this](engine::ui::Button&) { Dismiss(); });
  // Released, not pressed: a held Enter would throw the first ball.
  AddUpdateHandler([this](float) {
    const auto& input = engine().input;
    if (visible && (input.GetKeyUp(engine::Key::Return) || input.GetKeyUp(engine::Key::Space))) Dismiss();
  });
  const char* hint = engine().device.keyboard ? "LabelTapOrEnterToContinue" : "LabelTapToContinue";
  continueHint = &PageNotice::Show(root(), *this, root().GetString(hint), {}, 0.0f);
  const float panelBottom = helpPanel->y() - 0.5f * helpPanel->Button().height() * helpPanel->scale.y;
  // Positions are centres, hence the half heights. A panel 300 high at scale 1 and y 0 ends at
  // -150; a plate 40 high then sits at -150 - 8 - 20 = -178.
  continueHint->position.y = panelBottom - kHintGap - 0.5f * continueHint->plateHeight();
  SaveFolderNotice::AddIfInUse(root(), *this);
}

void InGameHelpPage::Dismiss() {
  if (_exited) return;
  DismissedFlag() = true;
  isActive = false;
  ExitHelp();
}

void InGameHelpPage::ExitHelp() {
  if (_exited) return;  // a tap and the back key in one frame close it once
  _exited = true;
  root().UnloadAtlas(HelpPanel::kAtlas);
  MenuMain& menu = root();  // this page leaves the stage in the next call
  menu.GoToPage(gameType == GameType::practice ? ZorPageType::Practice : ZorPageType::InGamePage);
  auto* controller = engine().FindObjectOfType<GameController>();
  if (engine().prefs.GetInt(SaveDataTags::numberOfPlayers) > 1 || controller) {
    // Hides the page just opened, before the controller starts its text. Practice with one player
    // and no controller keeps its page visible.
    menu.SetPageVisible(false);
    if (controller) {
      controller->TextLoaderWithoutDelay();
      Analytics::Of(engine()).LevelStart(Analytics::CurrentLevel(engine()));
    }
  }
}

}  // namespace Pindrake
