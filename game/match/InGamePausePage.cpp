/*
 * Builds the pause menu and sends its buttons to the game, the main menu or the alley and ball
 * selection. The three main buttons share a container, with the secondary items placed below it
 * and the whole fitted between heading and ball. Resuming relies on the back record: it shows
 * whether the player came from a game or from practice.
 */
#include "game/match/InGamePausePage.h"

#include "engine/Engine.h"
#include "game/common/SaveDataTags.h"
#include "game/match/PageOverGame.h"
#include "game/menus/BackButton.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"
#include "game/menus/SecondaryMenuItems.h"

namespace Pindrake {

void InGamePausePage::Start() {
  AddChild(PageWidgets::MakeScrim(root()));
  mainButtonContainer = Add<engine::ui::Node>();
  mainButtonContainer->SetPosition(0.0f, kContainerY);
  // Takes a member function, so that one helper can create the button and connect its release to
  // this page.
  auto addButton = [this](const char* key, void (InGamePausePage::*handler)()) {
    auto* button = mainButtonContainer->AddChild(PageWidgets::MakeMenuButton(root(), key));
    button->AddReleaseHandler([this, handler](engine::ui::Button&) { (this->*handler)(); });
    return button;
  };
  resumeGame = addButton("MenuResumeGame", &InGamePausePage::HandleResumeGameRelease);
  mainMenu = addButton("MenuMainMenu", &InGamePausePage::HandleMainMenuRelease);
  alleyBallSelect = addButton("MenuAlleyBallSelect", &InGamePausePage::HandleAlleyBallSelectRelease);
  const float h = resumeGame->height();
  // Positions are relative to the container, one and a half button heights apart: with h at 40 the
  // centres lie at 60, 0 and -60.
  resumeGame->SetPosition(0.0f, 1.5f * h);
  mainMenu->SetPosition(0.0f, 0.0f);
  alleyBallSelect->SetPosition(0.0f, -1.5f * h);

  constexpr int kMainButtons = 3;
  secondaryMenuItems = Add<SecondaryMenuItems>(root(), ZorPageType::InGamePausePage,
                                               std::initializer_list<SecondaryItems>{SecondaryItems::Settings,
                                                                                     SecondaryItems::Info});
  // With h at 40 the items go 130 below the container's centre, clear of the lowest button, whose
  // lower edge is at 80.
  secondaryMenuItems->position.y = mainButtonContainer->y() - h * (kMainButtons + 0.25f);
  Add<BackButton>(root());
  heading = PageWidgets::AddHeading(root(), *this, "HeadingPaused");
  // Runs last because it needs the finished nodes and the heading: half the content size below its
  // centre is the heading's lower edge, the upper limit for the menu.
  FitAboveBall(engine(), root().stage(), {mainButtonContainer, secondaryMenuItems},
               heading->LocalToStage(heading->contentCentre() - 0.5f * heading->contentSize()).y);
}

void InGamePausePage::HandleResumeGameRelease() {
  const auto& back = root().backRecord();
  // The game page is looked for before practice; with neither in the record the menu stays open.
  if (back.DoesStackContain(ZorPageType::InGamePage)) root().GoToPage(ZorPageType::InGamePage);
  else if (back.DoesStackContain(ZorPageType::Practice)) root().GoToPage(ZorPageType::Practice);
}

void InGamePausePage::HandleMainMenuRelease() {
  // The practice atlas is released before the scene changes, and only if the record shows that
  // practice was open.
  if (root().backRecord().DoesStackContain(ZorPageType::Practice)) root().UnloadAtlas("Atlases/PracticeAtlas");
  // Leaving a computer match here abandons it; the run goes on next time.
  engine::ArrayPrefs::SetBool(engine().prefs, SaveDataTags::survivialMode, false);
  engine().LoadScene("MainMenu");
}

void InGamePausePage::HandleAlleyBallSelectRelease() {
  root().backRecord().AddBackRecord(ZorPageType::InGamePausePage);
  root().GoToPage(ZorPageType::AlleyBallSelectPage);
}

}  // namespace Pindrake
