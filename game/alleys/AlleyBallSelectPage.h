#pragma once
#include "engine/ui/Node.h"
#include "game/menus/ZorPage.h"

namespace engine {
class GameObject;
}

namespace Pindrake {

class BackButton;

// The page over the two 3D carousels of "Selection": it shows them while it
// is open and offers the buttons of the way it was opened. Opened from the
// pause page, its back button puts back the alley and ball held before.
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

 private:
  bool _openedFromPause = false;
};

}  // namespace Pindrake
