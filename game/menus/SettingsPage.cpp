#include "game/menus/SettingsPage.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "game/common/SaveDataTags.h"
#include "game/menus/BackButton.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"
#include "game/menus/SecondaryMenuItems.h"
#include "game/throw/Audio.h"

namespace Pindrake {

namespace {
constexpr float kRailX = 0.2f;   // of the panel's width
constexpr float kRailY = 0.15f;  // of its height, above and below the centre
constexpr float kLabelScale = 0.85f;
constexpr float kLabelGap = 0.55f;     // rail widths left of the rail's centre
constexpr float kLabelMargin = 14.0f;  // points kept clear of the panel's left edge
constexpr float kRowDrop = 0.7f;       // the icon row, panel heights below the panel's centre
}  // namespace

void SettingsPage::Start() {
  PageWidgets::AddScrimOverPlay(root(), *this);
  panelContainer = Add<engine::ui::Node>();
  panelContainer->name = "Panel";
  background = panelContainer->AddChild(PageWidgets::MakeSprite(root(), "BackgroundPanel"));
  const float h = background->height();
  slideButtonMusic = AddSlider(kRailY * h, slideMusic, &SettingsPage::HandleSlideMusicButtonPress);
  slideButtonSound = AddSlider(-kRailY * h, slideSound, &SettingsPage::HandleSlideSoundButtonPress);
  SetSliderFromSaveData(SaveDataTags::trackVolume, *slideMusic, *slideButtonMusic);
  SetSliderFromSaveData(SaveDataTags::sfxVolume, *slideSound, *slideButtonSound);
  labelMusic = AddSliderLabel("LabelMusic", *slideMusic);
  labelSound = AddSliderLabel("LabelSoundFX", *slideSound);
  panelContainer->SetPosition(0.0f, kPanelY);

  secondaryMenuItems = Add<SecondaryMenuItems>(root(), ZorPageType::SettingPage,
                                               std::initializer_list<SecondaryItems>{SecondaryItems::Info});
  secondaryMenuItems->position.y = panelContainer->y() - kRowDrop * h;
  Add<BackButton>(root());
  stage()->AddTouchListener(this);
}

engine::ui::Button* SettingsPage::AddSlider(float y, engine::ui::Sprite*& rail, void (SettingsPage::*press)()) {
  rail = panelContainer->AddChild(PageWidgets::MakeSprite(root(), "SliderRail"));
  rail->SetPosition(kRailX * background->width(), y);
  auto* knob = panelContainer->AddChild(PageWidgets::MakeIconButton(root(), "SliderDot", "SliderDotDown"));
  knob->SetPosition(rail->x(), y);
  knob->AddPressHandler([this, press](engine::ui::Button&) { (this->*press)(); });
  return knob;
}

engine::ui::Label* SettingsPage::AddSliderLabel(const std::string& key, const engine::ui::Sprite& rail) {
  auto label = PageWidgets::MakePanelLabel(root(), root().GetString(key));
  label->anchor = {1.0f, 0.5f};
  label->alignment = 1.0f;
  label->scale = glm::vec2(kLabelScale);
  const float x = rail.x() - kLabelGap * rail.width();
  PageWidgets::FitWidth(*label, x + 0.5f * background->width() - kLabelMargin);
  label->SetPosition(x, rail.y() + 0.5f * rail.height());
  return panelContainer->AddChild(std::move(label));
}

SettingsPage::Travel SettingsPage::TravelOf(const engine::ui::Sprite& slider, const engine::ui::Button& sliderButton) {
  const float half = 0.5f * slider.width(), knob = 0.5f * sliderButton.width();
  return {slider.x() - half + knob, slider.x() + half - knob};
}

float SettingsPage::KeepSlideButtonWithSlider(float positionX) const {
  const Travel t = TravelOf(*slideMusic, *slideButtonMusic);
  return std::clamp(positionX, t.left, t.right);
}

void SettingsPage::SetSliderAmount(const std::string& key, const engine::ui::Sprite& slider,
                                   const engine::ui::Button& sliderButton) {
  const Travel t = TravelOf(slider, sliderButton);
  engine().prefs.SetFloat(key, std::abs(t.left - sliderButton.x()) / (t.right - t.left));
}

void SettingsPage::SetSliderFromSaveData(const std::string& key, const engine::ui::Sprite& slider,
                                         engine::ui::Button& sliderButton) {
  const Travel t = TravelOf(slider, sliderButton);
  const float v = engine().prefs.GetFloat(key);
  sliderButton.position.x = t.left + v * (t.right - t.left);
}

void SettingsPage::HandleMultiTouch(const std::vector<engine::ui::StageTouch>& touches) {
  for (const auto& touch : touches) {
    const float x = KeepSlideButtonWithSlider(panelContainer->StageToLocal(touch.position).x);
    const bool moved = touch.phase == engine::TouchPhase::Moved;
    const bool ended = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
    if (!moved && !ended) continue;
    if (moveButtonMusic) {
      slideButtonMusic->position.x = x;
      SetSliderAmount(SaveDataTags::trackVolume, *slideMusic, *slideButtonMusic);
      if (moved) {
        root().audio().StopMusic();
      } else {
        RestartMusic();
        moveButtonMusic = false;
      }
    } else if (moveButtonSound) {
      slideButtonSound->position.x = x;
      SetSliderAmount(SaveDataTags::sfxVolume, *slideSound, *slideButtonSound);
      if (ended) moveButtonSound = false;
    }
  }
}

void SettingsPage::RestartMusic() {
  const bool inMenus = root().backRecord().DoesStackContain(ZorPageType::TitlePage);
  root().audio().PlayMusic(inMenus ? "MenuMusic" : "GameMusic", MusicScene::SettingsScene);
}

}  // namespace Pindrake
