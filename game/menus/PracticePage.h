#pragma once
#include "engine/ui/Button.h"
#include "game/menus/ZorPage.h"

namespace Pindrake {

class PinIndicatorSelector;

// The page over the practice lane: the pause button and the pin picker.
class PracticePage : public ZorPage {
 public:
  static constexpr const char* kAtlas = "Atlases/PracticeAtlas";

  explicit PracticePage(MenuMain& root);
  void Start() override;
  // It holds the pins picked for the next ball.
  bool RebuildsOnResize() const override { return false; }
  // The back key pauses, like the pause button.
  void BackKeyPressed() override { PublicStartButtonRelease(); }

  void HandleStartButtonRelease(engine::ui::Button& button);
  void PublicStartButtonRelease();
  PinIndicatorSelector* PinIndicator() const { return _pinIndicator; }
  engine::ui::Button* pauseButton() const { return _pauseButton; }

 private:
  engine::ui::Button* _pauseButton = nullptr;
  PinIndicatorSelector* _pinIndicator = nullptr;
};

}  // namespace Pindrake
