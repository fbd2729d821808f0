/*
 * Lays out the information page: four buttons in one container, the social row below it, a heading
 * and a back button. Start places these first, then either fits them over a game in view or fills
 * the room under the heading with the game's name, tagline and version; both ways read nodes that
 * are already in place. Help and statistics lead to other pages and leave this one on the back
 * stack, while support and rating open links through LinkNotice.
 */
#include "game/menus/InfoPage.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/ui/Stage.h"
#include "game/common/PreferenceKeys.h"
#include "game/match/GameViewBand.h"
#include "game/match/PageOverGame.h"
#include "game/menus/BackButton.h"
#include "game/menus/LinkNotice.h"
#include "game/menus/Links.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"
#include "game/menus/SocialMenuItems.h"
#include "game/throw/Audio.h"

namespace Pindrake {

namespace {
constexpr float kSocialDrop = 3.5f;   // rate button heights below the container
constexpr float kAboutWidth = 0.62f;  // of the stage's width, for the game's name
constexpr float kLineGap = 6.0f;      // points between the about block's lines
#ifndef PINDRAKE_VERSION
// Stands in when the build defines no version, so the label still compiles.
#define PINDRAKE_VERSION "0"
#endif
}  // namespace

void InfoPage::Start() {
  PageWidgets::AddScrimOverPlay(root(), *this);
  mainButtonContainer = Add<engine::ui::Node>();
  mainButtonContainer->name = "MainButtons";
  mainButtonContainer->SetPosition(0.0f, kContainerY);
  // Here rows counts button heights from the container's centre, upwards when positive: a button
  // 40 high at 1.9 sits 76 points above it.
  auto addButton = [this](const char* key, float rows, void (InfoPage::*handler)()) {
    auto* b = mainButtonContainer->AddChild(PageWidgets::MakeMenuButton(root(), key));
    b->SetPosition(0.0f, rows * b->height());
    b->AddReleaseHandler([this, handler](engine::ui::Button&) { (this->*handler)(); });
    b->AddReleaseHandler([this](engine::ui::Button& pressed) { root().audio().HandleMenuButtonAudioRelease(pressed); });
    return b;
  };
  statistics = addButton("MenuStatistics", 1.9f, &InfoPage::HandleStatisticsButtonRelease);
  help = addButton("MenuHelp", 0.65f, &InfoPage::HandleHelpButtonRelease);
  support = addButton("MenuSupport", -0.65f, &InfoPage::HandleSupportButtonRelease);
  rateGame = addButton("MenuRateGame", -1.9f, &InfoPage::HandleRateGameButtonRelease);

  socialMenuItems = Add<SocialMenuItems>(root());
  socialMenuItems->SetPosition(0.0f, mainButtonContainer->y() - kSocialDrop * rateGame->height());
  heading = PageWidgets::AddHeading(root(), *this, "HeadingInfo");
  Add<BackButton>(root());
  if (FindGameViewBand(engine(), root().stage()))
    FitOverGame();
  else
    AddAbout();
}

void InfoPage::AddAbout() {
  about = Add<engine::ui::Node>();
  about->name = "About";
  auto* name = about->AddChild(PageWidgets::MakeGameName(root(), kAboutWidth * root().stage().widthPoints()));
  auto tagline = PageWidgets::MakePanelLabel(root(), root().GetString("InfoTagline"));
  PageWidgets::WrapToWidth(*tagline, 0.8f * root().stage().widthPoints());
  auto* what = about->AddChild(std::move(tagline));
  auto* version = about->AddChild(
      PageWidgets::MakePanelLabel(root(), root().GetString("LabelVersion") + " " + std::string(PINDRAKE_VERSION)));
  // Shrunk before the heights are read below, so the block is measured with the smaller line.
  version->scale *= 0.8f;
  // Stacked from the top, then the block centred in the room under the heading.
  const float nameH = name->height(), whatH = what->height(), versionH = version->height();
  // The block's top is y 0 and its lines go down from there: heights of 40, 20 and 10 put the
  // centres at -20, -56 and -77, in a block 82 high.
  name->SetPosition(0.0f, -0.5f * nameH);
  what->SetPosition(0.0f, -nameH - kLineGap - 0.5f * whatH);
  version->SetPosition(0.0f, -nameH - whatH - 2.0f * kLineGap - 0.5f * versionH);
  const float blockH = nameH + whatH + versionH + 2.0f * kLineGap;
  const float roomTop = heading->y() - 0.5f * heading->height();
  // The button's y is relative to its container, so the container's own y is added to compare it
  // with the heading.
  const float roomBottom = mainButtonContainer->y() + statistics->y() + 0.5f * statistics->height();
  // The node marks the block's top, so it goes half a block above the room's middle: a room from
  // 60 to 200 and a block of 82 give 171, and the block reaches down to 89.
  about->SetPosition(0.0f, 0.5f * (roomTop + roomBottom + blockH));
}

void InfoPage::FitOverGame() {
  // Over a game the buttons keep above the ball, under the back button's row.
  float ceiling = 0.5f * root().stage().heightPoints();
  for (const auto& child : children())
    if (const auto* back = dynamic_cast<const BackButton*>(child.get())) {
      const auto& b = back->Button();
      // The content's lower corner in stage coordinates; only its y counts. Without a back button
      // the ceiling stays at the stage's top.
      ceiling = std::min(ceiling, b.LocalToStage(b.contentCentre() - 0.5f * b.contentSize()).y);
    }
  FitAboveBall(engine(), root().stage(), {mainButtonContainer, socialMenuItems}, ceiling);
}

void InfoPage::HandleHelpButtonRelease() {
  // Pushed before GoToPage, which looks at the top of the stack: with this page there the change
  // slides, even over a game.
  root().backRecord().AddBackRecord(ZorPageType::InfoPage);
  root().GoToPage(ZorPageType::HelpPage);
}

void InfoPage::HandleStatisticsButtonRelease() {
  root().backRecord().AddBackRecord(ZorPageType::InfoPage);
  root().GoToPage(ZorPageType::StatisticsPage);
}

// The result can be dropped, as LinkNotice itself tells the player when nothing opened.
void InfoPage::HandleSupportButtonRelease() { LinkNotice::Open(root(), Links::support); }

void InfoPage::HandleRateGameButtonRelease() {
  // Only a store page that opened counts as rated.
  if (!LinkNotice::Open(root(), Links::rateGame)) return;
  engine::ArrayPrefs::SetBool(engine().prefs, PreferenceKeys::neverRate, true);
  engine::ArrayPrefs::SetBool(engine().prefs, PreferenceKeys::gameRated, true);
}

}  // namespace Pindrake
