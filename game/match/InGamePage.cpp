/*
 * Builds the page shown during play and keeps its pin indicator in step with the rack. Start()
 * fills the indicator from the pins already down, and later changes arrive by name through
 * OnOperation(). The pause button and the back key both end in Pause().
 */
#include "game/match/InGamePage.h"

#include <any>

#include "engine/ui/Stage.h"

#include "game/common/MessageNames.h"
#include "game/match/CoachHints.h"
#include "game/match/GameState.h"
#include "game/match/KnockedPins.h"
#include "game/match/PinIndicator.h"
#include "game/match/ShotReadout.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"
#include "game/throw/Audio.h"

namespace Pindrake {

void InGamePage::Start() {
  auto button = PageWidgets::MakePauseButton(root());
  button->AddReleaseHandler([this](engine::ui::Button& b) { root().audio().HandleMenuButtonAudioRelease(b); });
  button->AddReleaseHandler([this](engine::ui::Button&) { Pause(); });
  pauseButton = AddChild(std::move(button));

  pinIndicator = Add<Pindrake::PinIndicator>(root());
  coachHints = Add<CoachHints>(root());
  // The indicator has to exist before the hints can be told to avoid it.
  coachHints->KeepClearOf(pinIndicator->pinTriangle);
  shotReadout = Add<ShotReadout>(root());
  if (const KnockedPins* knocked = KnockedPins::Of(engine()))
    for (size_t i = 0; i < knocked->pins().size(); ++i)
      if (knocked->pins().test(i)) pinIndicator->DisablePinIdicatorNumber(static_cast<int>(i));
}

void InGamePage::OnOperation(const std::string& name, const engine::MessageArg& arg) {
  if (!pinIndicator) return;
  if (name == MessageNames::enablePinIndicators) pinIndicator->EnablePinIndicators();
  if (name != MessageNames::disablePinIndicatorNumber) return;
  // The cast gives null when the argument is not an int, and such a message is ignored.
  const int* pin = std::any_cast<int>(&arg);
  if (pin && *pin >= 0 && *pin < 10) pinIndicator->DisablePinIdicatorNumber(*pin);
}

void InGamePage::Pause() {
  if (auto* state = GameState::instance(engine())) state->PauseGame();
  // InGamePausePage looks for this record to decide which page to resume.
  root().backRecord().AddBackRecord(ZorPageType::InGamePage);
  root().GoToPage(ZorPageType::InGamePausePage);
}

}  // namespace Pindrake
