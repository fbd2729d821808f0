/*
 * Puts a pause button and the pin picker over the lane. The button and the back key share one
 * path, which records this page for the way back, opens the pause page and pauses the game.
 */
#include "game/menus/PracticePage.h"

#include "game/match/GameState.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"
#include "game/menus/PinIndicatorSelector.h"
#include "game/throw/Audio.h"

namespace Pindrake {

PracticePage::PracticePage(MenuMain& root) : ZorPage(root) {
  name = "PracticePage";
  // Loaded in the constructor so that it is there before Start makes the sprites.
  root.LoadAtlas(kAtlas);
}

void PracticePage::Start() {
  auto button = PageWidgets::MakePauseButton(root());
  button->AddReleaseHandler([this](engine::ui::Button& b) { HandleStartButtonRelease(b); });
  button->AddReleaseHandler([this](engine::ui::Button& b) { root().audio().HandleMenuButtonAudioRelease(b); });
  _pauseButton = AddChild(std::move(button));
  _pinIndicator = Add<PinIndicatorSelector>(root());
}

void PracticePage::HandleStartButtonRelease(engine::ui::Button&) { PublicStartButtonRelease(); }

void PracticePage::PublicStartButtonRelease() {
  root().backRecord().AddBackRecord(ZorPageType::Practice);
  root().GoToPage(ZorPageType::InGamePausePage);
  if (auto* state = GameState::instance(engine())) state->PauseGame();
}

}  // namespace Pindrake
