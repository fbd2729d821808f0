/*
 * Builds the settings panel and turns touches on its two rails into saved volumes. A press on a
 * knob, or a touch anywhere on its rail, raises that knob's flag. Later stage touches then move
 * the knob, and its place along the rail is written to the preferences as a fraction. The
 * percentages are read back from the preferences, not from the knobs. The flags are lowered when
 * the touch ends or is cancelled, and for music that is also when the track starts again.
 */
#include "game/menus/SettingsPage.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/Engine.h"
#include "game/common/PreferenceKeys.h"
#include "game/common/SaveDataTags.h"
#include "game/menus/BackButton.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"
#include "game/menus/SecondaryMenuItems.h"
#include "game/throw/Audio.h"
#include "game/throw/QualityLadder.h"

namespace Pindrake {

namespace {
constexpr float kRailX = 0.2f;  // of the panel's width
// Rows, in panel heights from its centre: the two rails in the upper half,
// the choices under them.
constexpr float kMusicRowY = 0.36f;
constexpr float kSoundRowY = 0.14f;
// Four choices fill the rows from here down, the last at -0.06 - 3 * 0.12 = -0.42, just inside the
// panel's lower edge at -0.5.
constexpr float kFirstChoiceRowY = -0.06f;
constexpr float kChoiceRowStep = 0.12f;
constexpr float kLabelScale = 0.85f;
constexpr float kLabelGap = 0.55f;     // rail widths left of the rail's centre
constexpr float kLabelMargin = 14.0f;  // points kept clear of the panel's left edge
constexpr float kRowDrop = 0.7f;       // the icon row, panel heights below the panel's centre
constexpr float kValueScale = 0.65f;
constexpr float kValueDrop = 0.9f;  // the per cent readout, knob heights under its rail
// A finger on a rail: the knob's height round it, and a few points past its ends.
constexpr float kRailSlack = 6.0f;
constexpr glm::vec2 kChoiceButtonScale{1.25f, 0.7f};  // wide enough for the longest choice
constexpr const char* kGraphicsChoiceKeys[] = {"GraphicsAutomatic", "GraphicsFull", "GraphicsFast"};
constexpr const char* kShownChoiceKeys[] = {"ChoiceOn", "ChoiceOff"};
constexpr const char* kReplayChoiceKeys[] = {"ReplayStrikesSplits", "ReplayAlways", "ReplayNever"};

template <size_t N>
std::vector<std::string> Keys(const char* const (&keys)[N]) {
  return {std::begin(keys), std::end(keys)};
}
}  // namespace

// The order of building matters. Labels and choices are placed by the rails, the percentages also
// need the music knob's height, and the icon row needs the panel's final position.
void SettingsPage::Start() {
  PageWidgets::AddScrimOverPlay(root(), *this);
  panelContainer = Add<engine::ui::Node>();
  panelContainer->name = "Panel";
  background = panelContainer->AddChild(PageWidgets::MakeSprite(root(), "BackgroundPanel"));
  const float h = background->height();
  slideButtonMusic = AddSlider(kMusicRowY * h, slideMusic, &SettingsPage::HandleSlideMusicButtonPress);
  slideButtonSound = AddSlider(kSoundRowY * h, slideSound, &SettingsPage::HandleSlideSoundButtonPress);
  // The knobs start in the middle of their rails, and this moves them to the saved volumes.
  SetSliderFromSaveData(SaveDataTags::trackVolume, *slideMusic, *slideButtonMusic);
  SetSliderFromSaveData(SaveDataTags::sfxVolume, *slideSound, *slideButtonSound);
  labelMusic = AddSliderLabel("LabelMusic", *slideMusic);
  labelSound = AddSliderLabel("LabelSoundFX", *slideSound);
  valueMusic = AddValueLabel(*slideMusic);
  valueSound = AddValueLabel(*slideSound);
  ShowValues();
  AddChoices();
  heading = PageWidgets::AddHeading(root(), *this, "HeadingSettings");
  // Under the heading, and low enough on a short stage that the icon row stays on it.
  panelContainer->SetPosition(0.0f, std::min(kPanelY, PageWidgets::BelowHeading(root()) - 0.5f * h));

  secondaryMenuItems = Add<SecondaryMenuItems>(root(), ZorPageType::SettingPage,
                                               std::initializer_list<SecondaryItems>{SecondaryItems::Info});
  secondaryMenuItems->position.y = panelContainer->y() - kRowDrop * h;
  Add<BackButton>(root());
  // From here on touches anywhere on the stage arrive, so a drag goes on after the finger has left
  // the knob.
  stage()->AddTouchListener(this);
}

// Hands back the knob as the result and the rail through the reference. Both are children of the
// panel, so their positions can be compared directly.
engine::ui::Button* SettingsPage::AddSlider(float y, engine::ui::Sprite*& rail, void (SettingsPage::*press)()) {
  rail = panelContainer->AddChild(PageWidgets::MakeSprite(root(), "SliderRail"));
  rail->SetPosition(kRailX * background->width(), y);
  auto* knob = panelContainer->AddChild(PageWidgets::MakeIconButton(root(), "SliderDot", "SliderDotDown"));
  knob->SetPosition(rail->x(), y);
  // A press only raises the flag that `press` sets. The moving is done by HandleMultiTouch.
  knob->AddPressHandler([this, press](engine::ui::Button&) { (this->*press)(); });
  return knob;
}

engine::ui::Label* SettingsPage::AddSliderLabel(const std::string& key, const engine::ui::Sprite& rail) {
  auto label = PageWidgets::MakePanelLabel(root(), root().GetString(key));
  label->anchor = {1.0f, 0.5f};
  label->alignment = 1.0f;
  label->scale = glm::vec2(kLabelScale);
  const float x = rail.x() - kLabelGap * rail.width();
  // The label is anchored at its right end, so its room runs from x back to the panel's left edge,
  // less the margin. With x at 5 on a panel 300 wide, that is 5 + 150 - 14 = 141 points.
  PageWidgets::FitWidth(*label, x + 0.5f * background->width() - kLabelMargin);
  label->SetPosition(x, rail.y() + 0.5f * rail.height());
  return panelContainer->AddChild(std::move(label));
}

ChoiceButton* SettingsPage::AddChoice(float y, ChoiceButton::Setting setting) {
  ChoiceButton::Layout layout;
  // Measured from the choice, which is itself placed at the rail's x, so these labels end in line
  // with the slider labels. The sound slider must exist before this is called.
  layout.labelX = -kLabelGap * slideSound->width();
  layout.labelMaxWidth = slideSound->x() + layout.labelX + 0.5f * background->width() - kLabelMargin;
  layout.labelScale = kLabelScale;
  layout.buttonScale = kChoiceButtonScale;
  auto* choice = panelContainer->AddChild(std::make_unique<ChoiceButton>(root(), std::move(setting), layout));
  choice->SetPosition(slideSound->x(), y);
  return choice;
}

void SettingsPage::AddChoices() {
  const float h = background->height();
  auto row = [&](int k) { return (kFirstChoiceRowY - float(k) * kChoiceRowStep) * h; };
  auto* graphics = AddChoice(row(0), {"LabelGraphics", SaveDataTags::graphicsQuality, Keys(kGraphicsChoiceKeys),
                                      int(GraphicsChoice::Automatic)});
  graphicsButton = graphics->button;
  labelGraphics = graphics->label;
  readoutChoice = AddChoice(row(1), {"LabelShotFigures", PreferenceKeys::shotReadout, Keys(kShownChoiceKeys), 0});
  replayChoice = AddChoice(row(2), {"LabelReplay", PreferenceKeys::replayWhen, Keys(kReplayChoiceKeys), 0});
  trailChoice = AddChoice(row(3), {"LabelBallPath", PreferenceKeys::ballTrail, Keys(kShownChoiceKeys), 0});
}

engine::ui::Label* SettingsPage::AddValueLabel(const engine::ui::Sprite& rail) {
  auto label = PageWidgets::MakePanelLabel(root(), "");
  label->scale = glm::vec2(kValueScale);
  label->SetPosition(rail.x(), rail.y() - kValueDrop * slideButtonMusic->height());
  return panelContainer->AddChild(std::move(label));
}

void SettingsPage::ShowValues() {
  auto percent = [this](const char* key) {
    // Rounds to the nearest whole number, so 0.756 shows as 76%.
    return std::to_string(static_cast<int>(std::lround(100.0f * engine().prefs.GetFloat(key)))) + "%";
  };
  if (valueMusic) valueMusic->SetText(percent(SaveDataTags::trackVolume));
  if (valueSound) valueSound->SetText(percent(SaveDataTags::sfxVolume));
}

bool SettingsPage::OnRail(glm::vec2 stagePoint, const engine::ui::Sprite& rail, const engine::ui::Button& knob) const {
  // The rails' positions are in the panel's coordinates, so the stage point has to be brought
  // there first.
  const glm::vec2 p = panelContainer->StageToLocal(stagePoint);
  // A rail 200 wide accepts touches up to 106 points either side of its centre.
  const float halfWidth = 0.5f * rail.width() + kRailSlack;
  const float halfHeight = 0.5f * std::max(rail.height(), knob.height());
  return std::abs(p.x - rail.x()) <= halfWidth && std::abs(p.y - rail.y()) <= halfHeight;
}

bool SettingsPage::OnTouchBegan(const engine::ui::StageTouch& touch) {
  // There are no rails before Start has run, and while one knob is held a second finger must not
  // take the other.
  if (!slideMusic || moveButtonMusic || moveButtonSound) return false;
  if (OnRail(touch.position, *slideMusic, *slideButtonMusic))
    moveButtonMusic = true;
  else if (OnRail(touch.position, *slideSound, *slideButtonSound))
    moveButtonSound = true;
  else
    return false;
  // HandleMultiTouch skips the Began phase, so the touch is passed on as a move. This brings the
  // knob to the finger at once, without waiting for a drag.
  HandleMultiTouch({{touch.fingerId, touch.position, engine::TouchPhase::Moved}});
  return false;  // the knob or the page still takes the touch as before
}

// The range of the knob's centre that keeps its edges within the rail. A rail 200 wide at x = 60
// with a knob 30 wide gives -25 to 145.
SettingsPage::Travel SettingsPage::TravelOf(const engine::ui::Sprite& slider, const engine::ui::Button& sliderButton) {
  const float half = 0.5f * slider.width(), knob = 0.5f * sliderButton.width();
  return {slider.x() - half + knob, slider.x() + half - knob};
}

float SettingsPage::KeepSlideButtonWithSlider(float positionX) const {
  // The music rail's range serves for both knobs, because AddSlider gives the two rails the same x
  // and the same sprites. Rails that differed would need a range each.
  const Travel t = TravelOf(*slideMusic, *slideButtonMusic);
  return std::clamp(positionX, t.left, t.right);
}

void SettingsPage::SetSliderAmount(const std::string& key, const engine::ui::Sprite& slider,
                                   const engine::ui::Button& sliderButton) {
  const Travel t = TravelOf(slider, sliderButton);
  // Zero at the left end and one at the right: with a range of -25 to 145, a knob at 60 saves 85 /
  // 170 = 0.5. The rail must be wider than the knob, or there is no travel to divide by.
  engine().prefs.SetFloat(key, std::abs(t.left - sliderButton.x()) / (t.right - t.left));
}

void SettingsPage::SetSliderFromSaveData(const std::string& key, const engine::ui::Sprite& slider,
                                         engine::ui::Button& sliderButton) {
  const Travel t = TravelOf(slider, sliderButton);
  const float v = engine().prefs.GetFloat(key);
  // The inverse of SetSliderAmount: 0.25 on a range of -25 to 145 puts the knob at 17.5.
  sliderButton.position.x = t.left + v * (t.right - t.left);
}

void SettingsPage::HandleMultiTouch(const std::vector<engine::ui::StageTouch>& touches) {
  for (const auto& touch : touches) {
    const float x = KeepSlideButtonWithSlider(panelContainer->StageToLocal(touch.position).x);
    const bool moved = touch.phase == engine::TouchPhase::Moved;
    const bool ended = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
    // Other phases carry no drag. The flags are raised by the press handlers or by OnTouchBegan.
    if (!moved && !ended) continue;
    if (moveButtonMusic) {
      slideButtonMusic->position.x = x;
      SetSliderAmount(SaveDataTags::trackVolume, *slideMusic, *slideButtonMusic);
      if (moved) {
        // Repeated on each move, so the music stays silent for as long as the knob is dragged.
        root().audio().StopMusic();
      } else {
        // The volume was saved just above, so the track starts after the new value is in place.
        RestartMusic();
        moveButtonMusic = false;
      }
    } else if (moveButtonSound) {
      slideButtonSound->position.x = x;
      SetSliderAmount(SaveDataTags::sfxVolume, *slideSound, *slideButtonSound);
      if (ended) moveButtonSound = false;
    }
  }
  ShowValues();
}

void SettingsPage::RestartMusic() {
  // A title page in the back stack means the settings were reached through the menus, and
  // otherwise the game's own track is the one to bring back.
  const bool inMenus = root().backRecord().DoesStackContain(ZorPageType::TitlePage);
  root().audio().PlayMusic(inMenus ? "MenuMusic" : "GameMusic", MusicScene::SettingsScene);
}

}  // namespace Pindrake
