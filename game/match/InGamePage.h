#pragma once
#include "engine/ui/Button.h"
#include "game/menus/ZorPage.h"

namespace Pindrake {

class CoachHints;
class PinIndicator;
class ShotReadout;

// The page during play: the pause button, the pin indicator, the last ball's
// figures and, on the first games, the tips.
class InGamePage : public ZorPage {
 public:
  explicit InGamePage(MenuMain& root) : ZorPage(root) { name = "InGamePage"; }
  void Start() override;
  // The back key pauses, like the pause button.
  void BackKeyPressed() override { Pause(); }
  // The pin indicator follows the rack: all pins up, or one more down.
  void OnOperation(const std::string& name, const engine::MessageArg& arg) override;
  Pindrake::PinIndicator* PinIndicator() const { return pinIndicator; }

  engine::ui::Button* pauseButton = nullptr;
  Pindrake::PinIndicator* pinIndicator = nullptr;
  CoachHints* coachHints = nullptr;
  ShotReadout* shotReadout = nullptr;  // the last ball's figures

 private:
  void Pause();
};

}  // namespace Pindrake
