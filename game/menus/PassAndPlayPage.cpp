/*
 * Builds a column of three buttons that each start a local game for two, three or four players.
 * Start() lays out the buttons and the settings and information icons beneath them; each button's
 * release runs its own handler, and the handlers meet in StartGame(), which logs the choice and
 * begins the game.
 */
#include "game/menus/PassAndPlayPage.h"

#include "engine/Engine.h"
#include "game/menus/Analytics.h"
#include "game/menus/BackButton.h"
#include "game/menus/GameStart.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"
#include "game/menus/SecondaryMenuItems.h"

namespace Pindrake {

namespace {
constexpr float kRowGap = 1.5f;  // in button heights
}  // namespace

void PassAndPlayPage::Start() {
  Add<BackButton>(root());
  mainButtonContainer = Add<engine::ui::Node>();
  mainButtonContainer->name = "MainButtons";
  mainButtonContainer->SetPosition(0.0f, kContainerY);
  const std::string players = root().GetString("LabelPlayers");
  // Taking the handler as a member pointer lets one lambda build all the buttons. The count goes
  // into both the visible text and the node name, so 3 gives "3Players".
  auto addButton = [&](int count, void (PassAndPlayPage::*handler)()) {
    auto* b = mainButtonContainer->AddChild(PageWidgets::MakeMenuButton(root(), ""));
    PageWidgets::SetButtonPlainText(*b, std::to_string(count) + " " + players);
    b->name = std::to_string(count) + "Players";
    b->AddReleaseHandler([this, handler](engine::ui::Button&) { (this->*handler)(); });
    return b;
  };
  _2players = addButton(2, &PassAndPlayPage::Handel2PlayerButtonRelease);
  _3players = addButton(3, &PassAndPlayPage::Handel3PlayerButtonRelease);
  _4players = addButton(4, &PassAndPlayPage::Handel4PlayerButtonRelease);
  const float h = _2players->height();
  _2players->SetPosition(0.0f, kRowGap * h);
  _3players->SetPosition(0.0f, 0.0f);
  _4players->SetPosition(0.0f, -kRowGap * h);

  secondaryMenuItems =
      Add<SecondaryMenuItems>(root(), ZorPageType::PassAndPlayPage,
                              std::initializer_list<SecondaryItems>{SecondaryItems::Settings, SecondaryItems::Info});
  // The row hangs 3.25 button heights below the container's origin. With 40-point buttons that is
  // -30 - 130 = -160, or 1.75 heights under the centre of the four-player button.
  secondaryMenuItems->position.y = mainButtonContainer->y() - h * (kMainButtons + 0.25f);
}

void PassAndPlayPage::StartGame(int players) {
  Analytics::Of(engine()).Event("pass and play chosen", "passAndPlay" + std::to_string(players));
  GameStart{.numberOfPlayers = players, .paused = true}.Begin(root());
}

}  // namespace Pindrake
