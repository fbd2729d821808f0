#include "game/menus/HelpPage.h"

#include "engine/ui/Stage.h"
#include "game/menus/BackButton.h"
#include "game/menus/HelpPanel.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"
#include "game/menus/SocialMenuItems.h"
#include "game/throw/Audio.h"

namespace Pindrake {

namespace {
// The social row sits this many button heights below the home button; close
// enough that the row stays on a 480-point stage.
constexpr float kSocialDrop = 1.3f;
}  // namespace

void HelpPage::Start() {
  helpPanel = Add<HelpPanel>(root(), HelpType::SinglePlayer);
  const float panelHalf = 0.5f * helpPanel->Button().height();
  helpPanel->SetPosition(0.0f, 0.5f * root().stage().heightPoints() - kPanelBelowTop - panelHalf);

  const auto& back = root().backRecord();
  const bool fromMenus = back.DoesStackContain(ZorPageType::TitlePage);
  const bool fromGame = !fromMenus && (back.DoesStackContain(ZorPageType::InGamePage) ||
                                       back.DoesStackContain(ZorPageType::InGamePausePage));
  homeButton = AddChild(PageWidgets::MakeMenuButton(root(), fromMenus ? "MenuMainMenu" : fromGame ? "MenuPauseMenu" : ""));
  homeButton->SetPosition(0.0f, helpPanel->y() - panelHalf - homeButton->height());
  if (fromMenus) homeButton->AddReleaseHandler([this](engine::ui::Button&) { HandlePauseHomeButtonRelease(); });
  if (fromGame) homeButton->AddReleaseHandler([this](engine::ui::Button&) { HandelPauseInGameButtonRelease(); });
  homeButton->AddReleaseHandler([this](engine::ui::Button&) { HandleExtraBackButtonRelease(); });
  homeButton->AddReleaseHandler([this](engine::ui::Button& b) { root().audio().HandleMenuButtonAudioRelease(b); });

  socialMenuItems = Add<SocialMenuItems>(root());
  socialMenuItems->SetPosition(0.0f, homeButton->y() - kSocialDrop * homeButton->height());
  auto* backButton = Add<BackButton>(root());
  backButton->Button().AddReleaseHandler([this](engine::ui::Button&) { HandleExtraBackButtonRelease(); });
}

void HelpPage::HandlePauseHomeButtonRelease() {
  root().backRecord().Clear();
  root().GoToPage(ZorPageType::TitlePage);
}

void HelpPage::HandelPauseInGameButtonRelease() {
  // The pause page resumes to the overlay beneath it, so that one stays on the stack.
  auto& back = root().backRecord();
  const ZorPageType game = back.DoesStackContain(ZorPageType::Practice) ? ZorPageType::Practice : ZorPageType::InGamePage;
  back.Clear();
  back.AddBackRecord(game);
  root().GoToPage(ZorPageType::InGamePausePage);
}

void HelpPage::HandleExtraBackButtonRelease() { root().UnloadAtlas(HelpPanel::kAtlas); }

}  // namespace Pindrake
