#pragma once
#include "engine/ui/Label.h"
#include "engine/ui/Node.h"
#include "game/menus/ZorPage.h"

namespace engine {
class GameObject;
}

namespace Pindrake {

class BackButton;
class CoverFlow;

// The page over the two 3D carousels of "Selection": it shows them while it
// is open and offers the buttons of the way it was opened. Opened from the
// pause page, its back button puts back the alley and ball held before.
// Under each row it names the alley or ball in the middle.
class AlleyBallSelectPage : public ZorPage {
 public:
  explicit AlleyBallSelectPage(MenuMain& root) : ZorPage(root) { name = "AlleyBallSelectPage"; }
  void Start() override;
  void BackKeyPressed() override;

  void SetupButtons();
  void IsCarouselVisible(bool isVisible);
  void CarouselButton() { IsCarouselVisible(false); }
  void HandleCarouselOnButtonRelease();
  void HandleExtraCarouselButtonRelease() { IsCarouselVisible(false); }

  engine::GameObject* carousel = nullptr;
  int recordAlley = 0;
  int recordBall = 0;
  engine::ui::Node* buttonSet = nullptr;
  BackButton* backButton = nullptr;
  engine::ui::Label* heading = nullptr;
  engine::ui::Label* alleyName = nullptr;
  engine::ui::Label* ballName = nullptr;

 private:
  // A name under a row's middle tile, `below` world units under its centre.
  engine::ui::Label* AddRowName(int row, float below, float scale);
  // The names follow the tiles in the middle as the rows move.
  void ShowNames();
  CoverFlow* Row(int child) const;

  bool _openedFromPause = false;
  int _alleyShown = -1, _ballShown = -1;
};

}  // namespace Pindrake
