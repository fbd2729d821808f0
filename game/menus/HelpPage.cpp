#include "game/menus/HelpPage.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Stage.h"
#include "game/menus/BackButton.h"
#include "game/menus/HelpPanel.h"
#include "game/menus/KeyboardHelp.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"
#include "game/menus/SocialMenuItems.h"
#include "game/throw/Audio.h"

namespace Pindrake {

namespace {
// The social row sits this many button heights below the home button; close
// enough that the row stays on a 480-point stage.
constexpr float kSocialDrop = 1.3f;
constexpr float kClearance = 4.0f;     // points between the panel and the back button above it
constexpr float kBottomMargin = 6.0f;  // points under the social row
constexpr float kKeysGap = 6.0f;       // points above and below the keys
}  // namespace

void HelpPage::Start() {
  PageWidgets::AddScrimOverPlay(root(), *this);
  heading = PageWidgets::AddHeading(root(), *this, "MenuHelp");
  helpPanel = Add<HelpPanel>(root(), HelpType::SinglePlayer);
  const auto& back = root().backRecord();
  const bool fromMenus = back.DoesStackContain(ZorPageType::TitlePage);
  const bool fromGame = !fromMenus && (back.DoesStackContain(ZorPageType::InGamePage) ||
                                       back.DoesStackContain(ZorPageType::InGamePausePage));
  homeButton = AddChild(PageWidgets::MakeMenuButton(root(), fromMenus  ? "MenuMainMenu"
                                                            : fromGame ? "MenuPauseMenu"
                                                                       : ""));
  if (fromMenus) homeButton->AddReleaseHandler([this](engine::ui::Button&) { HandlePauseHomeButtonRelease(); });
  if (fromGame) homeButton->AddReleaseHandler([this](engine::ui::Button&) { HandelPauseInGameButtonRelease(); });
  homeButton->AddReleaseHandler([this](engine::ui::Button&) { HandleExtraBackButtonRelease(); });
  homeButton->AddReleaseHandler([this](engine::ui::Button& b) { root().audio().HandleMenuButtonAudioRelease(b); });
  socialMenuItems = Add<SocialMenuItems>(root());
  // With a pad connected its controls go under the panel, else with a keyboard at hand its keys.
  const auto controls = engine().input.pad().connected() ? KeyboardHelp::Controls::Pad : KeyboardHelp::Controls::Keyboard;
  const bool listed = controls == KeyboardHelp::Controls::Pad || engine().device.keyboard;
  auto* keys = keyboardHelp = listed ? Add<KeyboardHelp>(root(), helpPanel->Button().width(), controls) : nullptr;
  const float keysRoom = keys ? keys->blockHeight() + 2.0f * kKeysGap : 0.0f;

  // The panel shrinks on a short stage, so the button and the row below it stay on it.
  const float h = homeButton->height();
  const float top = PanelTop();
  const float rowBottom = -0.5f * root().stage().heightPoints() + kBottomMargin;
  const float room = top - rowBottom - (1.0f + kSocialDrop + 0.5f) * h - keysRoom;
  helpPanel->scale = glm::vec2(std::min(1.0f, room / helpPanel->Button().height()));
  const float panelHalf = 0.5f * helpPanel->Button().height() * helpPanel->scale.y;
  helpPanel->SetPosition(0.0f, top - panelHalf);
  const float panelBottom = helpPanel->y() - panelHalf;
  if (keys && helpPanel->scale.x < 1.0f) {
    // As wide as the panel above it, now that the panel has its size.
    keys->RemoveFromParent();
    keys = keyboardHelp = Add<KeyboardHelp>(root(), helpPanel->Button().width() * helpPanel->scale.x, controls);
  }
  if (keys) keys->SetPosition(0.0f, panelBottom - 0.5f * keysRoom);
  homeButton->SetPosition(0.0f, panelBottom - keysRoom - h);
  socialMenuItems->SetPosition(0.0f, homeButton->y() - kSocialDrop * h);

  auto* backButton = Add<BackButton>(root());
  backButton->Button().AddReleaseHandler([this](engine::ui::Button&) { HandleExtraBackButtonRelease(); });
}

float HelpPage::PanelTop() const {
  // Under the heading, which stands level with the back button.
  const float top = std::min(0.5f * root().stage().heightPoints() - kPanelBelowTop, PageWidgets::BelowHeading(root()));
  const BackButton probe(root());
  const auto& back = probe.Button();
  const float backLeft = probe.x() - 0.5f * back.width(), backBottom = probe.y() - 0.5f * back.height();
  const float panelRight = 0.5f * helpPanel->Button().width();
  return backLeft < panelRight ? std::min(top, backBottom - kClearance) : top;
}

void HelpPage::HandlePauseHomeButtonRelease() {
  root().backRecord().Clear();
  root().GoToPage(ZorPageType::TitlePage);
}

void HelpPage::HandelPauseInGameButtonRelease() {
  // The pause page resumes to the overlay beneath it, so that one stays on the stack.
  auto& back = root().backRecord();
  const ZorPageType game =
      back.DoesStackContain(ZorPageType::Practice) ? ZorPageType::Practice : ZorPageType::InGamePage;
  back.Clear();
  back.AddBackRecord(game);
  root().GoToPage(ZorPageType::InGamePausePage);
}

void HelpPage::HandleExtraBackButtonRelease() { root().UnloadAtlas(HelpPanel::kAtlas); }

}  // namespace Pindrake
