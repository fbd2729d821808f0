#pragma once
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Stage.h"
#include "game/menus/ChoiceButton.h"
#include "game/menus/ZorPage.h"

namespace Pindrake {

class SecondaryMenuItems;

// Music and effect volumes on two sliders dragged by touch. The volumes live
// in the preferences, where the sound player reads them at the next sound;
// the music is silent while its knob is held and starts again on release.
// Under them the Graphics choice, a button that goes round automatic, full
// and fast; the lane reads it when it starts. Then what follows each ball:
// the shot's figures and the last ball's path (on or off) and when the
// instant replay plays.
class SettingsPage : public ZorPage {
 public:
  explicit SettingsPage(MenuMain& root) : ZorPage(root) { name = "SettingsPage"; }
  void Start() override;

  void HandleSlideMusicButtonPress() { moveButtonMusic = true; }
  void HandleSlideSoundButtonPress() { moveButtonSound = true; }
  // Every touch on the stage while the page is up, in stage points.
  void HandleMultiTouch(const std::vector<engine::ui::StageTouch>& touches);
  // The knob x (panel points) clamped to the rails' travel.
  float KeepSlideButtonWithSlider(float positionX) const;
  void SetSliderAmount(const std::string& key, const engine::ui::Sprite& slider,
                       const engine::ui::Button& sliderButton);
  void SetSliderFromSaveData(const std::string& key, const engine::ui::Sprite& slider,
                             engine::ui::Button& sliderButton);

  // A touch on a rail takes its knob there, as though the knob had been pressed.
  bool OnTouchBegan(const engine::ui::StageTouch& touch) override;
  void OnTouchMoved(const engine::ui::StageTouch& touch) override { HandleMultiTouch({touch}); }
  void OnTouchEnded(const engine::ui::StageTouch& touch) override { HandleMultiTouch({touch}); }
  void OnTouchCanceled(const engine::ui::StageTouch& touch) override { HandleMultiTouch({touch}); }

  engine::ui::Node* panelContainer = nullptr;
  engine::ui::Sprite* background = nullptr;
  engine::ui::Label* labelMusic = nullptr;
  engine::ui::Sprite* slideMusic = nullptr;
  engine::ui::Button* slideButtonMusic = nullptr;
  engine::ui::Label* labelSound = nullptr;
  engine::ui::Sprite* slideSound = nullptr;
  engine::ui::Button* slideButtonSound = nullptr;
  engine::ui::Label* heading = nullptr;
  engine::ui::Label* valueMusic = nullptr;  // the volume in per cent, under its rail
  engine::ui::Label* valueSound = nullptr;
  engine::ui::Label* labelGraphics = nullptr;
  engine::ui::Button* graphicsButton = nullptr;  // shows the choice; a tap takes the next
  // What follows a ball: the shot's figures, the replay, the last ball's path.
  ChoiceButton* readoutChoice = nullptr;
  ChoiceButton* replayChoice = nullptr;
  ChoiceButton* trailChoice = nullptr;
  SecondaryMenuItems* secondaryMenuItems = nullptr;
  bool moveButtonMusic = false;
  bool moveButtonSound = false;

  static constexpr float kPanelY = 25.0f;

 private:
  struct Travel {
    float left, right;
  };
  static Travel TravelOf(const engine::ui::Sprite& slider, const engine::ui::Button& sliderButton);
  engine::ui::Button* AddSlider(float y, engine::ui::Sprite*& rail, void (SettingsPage::*press)());
  engine::ui::Label* AddSliderLabel(const std::string& key, const engine::ui::Sprite& rail);
  engine::ui::Label* AddValueLabel(const engine::ui::Sprite& rail);
  void ShowValues();
  bool OnRail(glm::vec2 stagePoint, const engine::ui::Sprite& rail, const engine::ui::Button& knob) const;
  void RestartMusic();
  ChoiceButton* AddChoice(float y, ChoiceButton::Setting setting);
  void AddChoices();
};

}  // namespace Pindrake
