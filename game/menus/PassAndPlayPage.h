#pragma once
#include "engine/ui/Button.h"
#include "game/menus/ZorPage.h"

namespace Pindrake {

class SecondaryMenuItems;

// How many bowlers share the device: two, three or four, each button
// starting the game at once.
class PassAndPlayPage : public ZorPage {
 public:
  explicit PassAndPlayPage(MenuMain& root) : ZorPage(root) { name = "PassAndPlayPage"; }
  void Start() override;

  void Handel2PlayerButtonRelease() { StartGame(2); }
  void Handel3PlayerButtonRelease() { StartGame(3); }
  void Handel4PlayerButtonRelease() { StartGame(4); }

  engine::ui::Node* mainButtonContainer = nullptr;
  engine::ui::Button* _2players = nullptr;
  engine::ui::Button* _3players = nullptr;
  engine::ui::Button* _4players = nullptr;
  SecondaryMenuItems* secondaryMenuItems = nullptr;

  static constexpr float kContainerY = -30.0f;
  static constexpr int kMainButtons = 3;

 private:
  void StartGame(int players);
};

}  // namespace Pindrake
