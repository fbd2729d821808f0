/*
 * Builds the title menu and sends each button on to a page or a game. The constructor loads the
 * atlas before Start() makes any sprites, and the main buttons and icons unload it on the way out.
 * Start() places the buttons first, since AddArt() fits the picture, banner and name into the
 * height left above them. Play, vs and pass and play leave through GoForward(), while practice
 * begins a game directly.
 */
#include "game/menus/TitlePage.h"

#include "engine/Engine.h"
#include "engine/ui/Stage.h"
#include "game/menus/GameStart.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"
#include "game/menus/SaveFolderNotice.h"
#include "game/menus/SecondaryMenuItems.h"
#include "game/throw/Audio.h"

namespace Pindrake {

namespace {
constexpr float kPlayVsSpread = 0.5788f;  // play and vs sit this many of their widths off the centre
constexpr float kRowGap = 1.5f;           // main buttons apart, in button heights
// The banner hangs over the picture's top edge by this share of its height.
constexpr float kBannerOverlap = 0.3f;
constexpr float kLogoWidth = 0.72f;  // of the banner, clear of the pins at its ends
}  // namespace

TitlePage::TitlePage(MenuMain& root) : ZorPage(root) {
  name = "TitlePage";
  root.LoadAtlas(kAtlas);
}

// The button becomes a child of mainButtonContainer, so positions given to it later count from the
// container's origin and not from the page's.
engine::ui::Button* TitlePage::AddButton(std::unique_ptr<engine::ui::Button> button, void (TitlePage::*handler)()) {
  auto* b = mainButtonContainer->AddChild(std::move(button));
  b->AddReleaseHandler([this, handler](engine::ui::Button&) { (this->*handler)(); });
  b->AddReleaseHandler([this](engine::ui::Button& pressed) { root().audio().HandleMenuButtonAudioRelease(pressed); });
  return b;
}

void TitlePage::Start() {
  mainButtonContainer = Add<engine::ui::Node>();
  mainButtonContainer->name = "MainButtons";
  mainButtonContainer->SetPosition(0.0f, kContainerY);
  play = AddButton(PageWidgets::MakeTextButton(root(), "ButtonPlayVs", "ButtonPlayVsDown", "MenuPlay"),
                   &TitlePage::HandlePlayButtonRelease);
  vs = AddButton(PageWidgets::MakeTextButton(root(), "ButtonPlayVs", "ButtonPlayVsDown", ""),
                 &TitlePage::HandleVSButtonRelease);
  PageWidgets::SetButtonPlainText(*vs, "Vs");
  vs->name = "Vs";
  bowlingWithFriends =
      AddButton(PageWidgets::MakeMenuButton(root(), "MenuPassAndPlay"), &TitlePage::HandlePassAndPlayButtonRelease);
  practice = AddButton(PageWidgets::MakeMenuButton(root(), "MenuPractice"), &TitlePage::HandlePracticeButtonRelease);
  const float h = play->height();
  // The centres of play and vs lie 2 * 0.5788, about 1.16 widths, apart, which leaves some 0.16 of
  // a width between them. Play's size is used for both, and its height spaces all the rows.
  play->SetPosition(-kPlayVsSpread * play->width(), kRowGap * h);
  vs->SetPosition(kPlayVsSpread * play->width(), kRowGap * h);
  bowlingWithFriends->SetPosition(0.0f, 0.0f);
  practice->SetPosition(0.0f, -kRowGap * h);

  secondaryMenuItems =
      Add<SecondaryMenuItems>(root(), ZorPageType::TitlePage,
                              std::initializer_list<SecondaryItems>{SecondaryItems::Settings, SecondaryItems::Goals,
                                                                    SecondaryItems::Info});
  // 3.25 h below the container's origin. The practice row is at -1.5 h, so the icons sit 1.75 h
  // under its centre.
  secondaryMenuItems->position.y = mainButtonContainer->y() - h * (kMainButtons - 1 + 0.25f);
  // The icons do not pass through GoForward(), so they need a handler of their own to unload the
  // atlas.
  for (auto* icon : {secondaryMenuItems->settings, secondaryMenuItems->goals, secondaryMenuItems->info})
    icon->AddReleaseHandler([this](engine::ui::Button&) { root().UnloadAtlas(kAtlas); });

  // Play's top edge in page coordinates: the container's -30, plus 1.5 h to the row, plus half a
  // button, so 2 h - 30.
  AddArt(mainButtonContainer->y() + play->y() + 0.5f * h);
  SaveFolderNotice::AddIfInUse(root(), *this);
}

void TitlePage::AddArt(float buttonsTop) {
  picture = AddChild(PageWidgets::MakeSprite(root(), "TitleScene"));
  banner = AddChild(PageWidgets::MakeSprite(root(), "TitleBanner"));
  // The picture and its banner sit in the middle of the space above the buttons.
  const float top = root().stage().heightPoints() * 0.5f;
  // The overlapping 0.3 of the banner is already counted in the picture's height, so only 0.7 of
  // it adds to the group.
  const float groupHeight = picture->height() + (1.0f - kBannerOverlap) * banner->height();
  // Splits the spare height evenly. With the buttons' top at 40, the stage's top at 240 and a
  // group of 160, 40 is spare and the group starts at 60. A group taller than the space would
  // stick out equally at both ends.
  const float groupBottom = buttonsTop + 0.5f * (top - buttonsTop - groupHeight);
  picture->SetPosition(0.0f, groupBottom + 0.5f * picture->height());
  // The banner's centre is 0.2 of its height above the picture's top edge, so its lower edge falls
  // 0.3 below that edge.
  banner->SetPosition(0.0f, picture->y() + 0.5f * picture->height() + (0.5f - kBannerOverlap) * banner->height());

  auto name = PageWidgets::MakeGameName(root(), kLogoWidth * banner->width());
  name->SetPosition(0.0f, banner->y());
  logo = AddChild(std::move(name));
}

void TitlePage::GoForward(ZorPageType page) {
  root().UnloadAtlas(kAtlas);
  root().backRecord().AddBackRecord(ZorPageType::TitlePage);
  root().GoToPage(page);
}

void TitlePage::HandlePlayButtonRelease() {
  GoForward(ZorPageType::AlleyBallSelectPage);
}

void TitlePage::HandleVSButtonRelease() { GoForward(ZorPageType::SurvivalModePage); }

void TitlePage::HandlePassAndPlayButtonRelease() {
  // This flag is the only difference from what the play button does, so it has to be set before
  // leaving for the page they share.
  root().PassAndPlay = true;
  // The alley and ball come first; the page's Okay leads on to the number of players.
  GoForward(ZorPageType::AlleyBallSelectPage);
}

// Begins a game instead of opening a page, so it skips GoForward(): no back record is added here,
// and the atlas must be unloaded separately.
void TitlePage::HandlePracticeButtonRelease() {
  root().UnloadAtlas(kAtlas);
  GameStart{.numberOfPlayers = 1, .paused = false, .clearSurvival = false, .scene = "Practice"}.Begin(root());
}

}  // namespace Pindrake
