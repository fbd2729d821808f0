/*
 * Runs the page where the player picks an alley and a ball, laid over two 3D tile rows that live
 * in the scene, not in the page. Start shows the rows, adds the buttons that suit the page the
 * player came from and hangs a name under each row's middle tile, which a frame handler keeps up
 * to date. The rows store a choice themselves when they settle, so the page never confirms one: it
 * only notes the old choice and can put it back.
 */
#include "game/alleys/AlleyBallSelectPage.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Stage.h"
#include "game/alleys/AlleyBallNames.h"
#include "game/alleys/AlleyBallSelectItems.h"
#include "game/alleys/CoverFlow.h"
#include "game/alleys/ItemID.h"
#include "game/common/PreferenceKeys.h"
#include "game/common/SaveDataTags.h"
#include "game/menus/BackButton.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"
#include "game/scenes/SelectionSceneValues.h"

namespace Pindrake {

namespace {
constexpr const char* kSelectionName = "Selection";
// Child order under the Selection object. Row and AddRowName index by it, so the children must
// keep it.
constexpr int kBallRow = 0, kAlleyRow = 1, kCameraChild = 2;
constexpr float kAlleyNameScale = 1.0f, kBallNameScale = 0.85f;
constexpr float kNameGap = 1.5f;    // world units between a tile's lower edge and its name
constexpr float kNameWidth = 0.9f;  // of the stage's width at most
}  // namespace

void AlleyBallSelectPage::Start() {
  carousel = engine().Find(kSelectionName);
  IsCarouselVisible(true);
  _openedFromPause = root().backRecord().Peak() == ZorPageType::InGamePausePage;
  SetupButtons();
  heading = PageWidgets::AddHeading(root(), *this, "MenuAlleyBallSelect");
  using namespace SelectionSceneValues;
  alleyName = AddRowName(kAlleyRow, 0.5f * kAlleyTileSize + kNameGap, kAlleyNameScale);
  ballName = AddRowName(kBallRow, kBallTileRadius + kNameGap, kBallNameScale);
  ShowNames();
  AddUpdateHandler([this](float) { ShowNames(); });
  backButton = Add<BackButton>(root());
  backButton->Button().AddReleaseHandler([this](engine::ui::Button&) { HandleCarouselOnButtonRelease(); });
  // The rows overwrite these two keys as they settle, so the values held before the first swipe
  // are noted here for the back button.
  if (_openedFromPause) {
    recordAlley = engine().prefs.GetInt(PreferenceKeys::alleyInUse);
    recordBall = engine().prefs.GetInt(PreferenceKeys::bowlingBallInUse);
  }
}

// Null when the carousel, the child or its CoverFlow is absent; both callers check for that.
CoverFlow* AlleyBallSelectPage::Row(int child) const {
  if (!carousel || carousel->children().size() <= static_cast<size_t>(child)) return nullptr;
  return carousel->children()[static_cast<size_t>(child)]->GetComponent<CoverFlow>();
}

// The label is returned even without a row or camera, and then keeps its default place. Otherwise
// its height is projected from the scene once, here; later only the text and scale change.
engine::ui::Label* AlleyBallSelectPage::AddRowName(int row, float below, float scale) {
  auto label = PageWidgets::MakePanelLabel(root(), "");
  label->scale = glm::vec2(scale);
  label->anchor = {0.5f, 1.0f};  // hangs from its top, under the tile
  auto* shown = AddChild(std::move(label));
  auto* flow = Row(row);
  const auto* camera = carousel ? carousel->children()[kCameraChild]->GetComponent<engine::Camera>() : nullptr;
  if (!flow || !camera) return shown;
  // The middle station: the row's own place moved by its offset.
  const glm::vec3 middle = flow->gameObject().position() + flow->_offSet - glm::vec3(0.0f, below, 0.0f);
  const glm::vec3 screen = camera->WorldToScreenPoint(middle);
  shown->SetPosition(0.0f, stage()->ScreenToStage(glm::vec2(screen)).y);
  return shown;
}

void AlleyBallSelectPage::ShowNames() {
  auto numberInMiddle = [this](int row) {
    const auto* flow = Row(row);
    if (!flow || flow->items().empty()) return -1;
    const auto* id = flow->items()[static_cast<size_t>(flow->selectedItem())]->GetComponent<ItemID>();
    return id ? ItemID::NumberIn(id->ItemName) : -1;
  };
  const float maxWidth = kNameWidth * root().stage().widthPoints();
  // `shown` refers to the page's own field, so a label is touched only when its number changes:
  // with 3 shown, 3 returns at once and 4 sets new text. Both fields start at -1, which matches
  // the empty text a label is made with.
  auto show = [&](engine::ui::Label* label, int& shown, int number, float scale, auto name) {
    if (!label || number == shown) return;
    shown = number;
    label->SetText(number < 0 ? std::string() : name(number));
    // An earlier long name may have left the label smaller, so the full scale is put back before
    // fitting.
    label->scale = glm::vec2(scale);
    PageWidgets::FitWidth(*label, maxWidth);
  };
  const int alley = numberInMiddle(kAlleyRow), ball = numberInMiddle(kBallRow);
  show(alleyName, _alleyShown, alley, kAlleyNameScale, [this](int n) { return AlleyBallNames::AlleyName(root(), n); });
  show(ballName, _ballShown, ball, kBallNameScale, [this](int n) { return AlleyBallNames::BallName(root(), n); });
}

void AlleyBallSelectPage::SetupButtons() {
  auto hide = [this] { HandleExtraCarouselButtonRelease(); };
  const ZorPageType from = root().backRecord().Peak();
  if (from == ZorPageType::InGamePausePage) {
    buttonSet = AddChild(std::make_unique<AlleyBallSelectItemsInGame>(root(), hide));
  } else if (from == ZorPageType::TitlePage) {
    engine::ArrayPrefs::SetBool(engine().prefs, SaveDataTags::survivialMode, false);
    // Pass and play comes from the title page too, so the page record alone cannot tell the two
    // apart.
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

// A player who held alley 2, swiped to 5 and released the back button has 2 in use again. Opened
// from elsewhere than the pause page, the 5 stands.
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
