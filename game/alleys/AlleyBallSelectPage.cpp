#include "game/alleys/AlleyBallSelectPage.h"

#include "engine/Engine.h"
#include "game/alleys/AlleyBallSelectItems.h"
#include "game/common/PreferenceKeys.h"
#include "game/common/SaveDataTags.h"
#include "game/menus/BackButton.h"
#include "game/menus/MenuMain.h"

namespace Pindrake {

namespace {
constexpr const char* kSelectionName = "Selection";
}  // namespace

void AlleyBallSelectPage::Start() {
  carousel = engine().Find(kSelectionName);
  IsCarouselVisible(true);
  _openedFromPause = root().backRecord().Peak() == ZorPageType::InGamePausePage;
  SetupButtons();
  backButton = Add<BackButton>(root());
  backButton->Button().AddReleaseHandler([this](engine::ui::Button&) { HandleCarouselOnButtonRelease(); });
  if (_openedFromPause) {
    recordAlley = engine().prefs.GetInt(PreferenceKeys::alleyInUse);
    recordBall = engine().prefs.GetInt(PreferenceKeys::bowlingBallInUse);
  }
}

void AlleyBallSelectPage::SetupButtons() {
  auto hide = [this] { HandleExtraCarouselButtonRelease(); };
  const ZorPageType from = root().backRecord().Peak();
  if (from == ZorPageType::InGamePausePage) {
    buttonSet = AddChild(std::make_unique<AlleyBallSelectItemsInGame>(root(), hide));
  } else if (from == ZorPageType::TitlePage) {
    engine::ArrayPrefs::SetBool(engine().prefs, SaveDataTags::survivialMode, false);
    if (root().PassAndPlay)
      buttonSet = AddChild(std::make_unique<AlleyBallSelectItemsMultiplayer>(root(), hide));
    else
      buttonSet = AddChild(std::make_unique<AlleyBallSelectItemsTitle>(root(), hide));
  }
  // From anywhere else only the back button: the rows still write the choice.
}

void AlleyBallSelectPage::IsCarouselVisible(bool isVisible) {
  if (!carousel) return;
  // The two rows and the camera that shows them.
  for (auto* child : carousel->children()) child->SetActive(isVisible);
}

void AlleyBallSelectPage::HandleCarouselOnButtonRelease() {
  IsCarouselVisible(false);
  if (!_openedFromPause) return;
  engine().prefs.SetInt(PreferenceKeys::alleyInUse, recordAlley);
  engine().prefs.SetInt(PreferenceKeys::bowlingBallInUse, recordBall);
}

void AlleyBallSelectPage::BackKeyPressed() {
  // The device's back key keeps what was chosen.
  CarouselButton();
  ZorPage::BackKeyPressed();
}

}  // namespace Pindrake
