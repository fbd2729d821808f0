#pragma once
#include <array>
#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"

namespace engine {
class GameObject;
namespace ui { struct StageTouch; }
}  // namespace engine

namespace Pindrake {

class MenuMain;
class PinPickerMemory;

// One pin of the practice picker: tapping it takes the pin off the rack or
// puts it back. A pin taken away keeps the pressed look.
class PinNumberToggle : public engine::ui::Button {
 public:
  // Enabled: the pin has been taken away. Disabled: it is on the rack.
  enum class ToggleState { Enabled = 0, Disabled = 1 };

  PinNumberToggle(MenuMain& root, int pinNumber);

  void Toggle();
  void SetDefault();
  void SetPinHiddenEnabled();
  void SetScaledDown();
  void FreezeToggle();
  void UnFreezeToggle();
  void LockToggle(bool lockToggle);
  // The state and look of a pin already off the rack, without a sound.
  void ShowTakenAway();
  ToggleState toggleState() const { return _toggleState; }

 private:
  void SetLooks(const char* up, const char* down);
  MenuMain& _root;
  ToggleState _toggleState = ToggleState::Disabled;
};

// The practice page's pin picker: opens full size with the game paused, the
// player taps pins away or back, Done shrinks it to the left edge and lets
// play go on, and a tap on the small triangle opens it again. Made again when
// play resumes after a pause, it comes back as the player left it: the same
// pins away, open or shrunk.
class PinIndicatorSelector : public engine::ui::Node {
 public:
  static constexpr float kTweenSeconds = 0.2f;
  static constexpr float kScaledDownScale = 0.5f;
  static constexpr float kEdgeMargin = 10.0f;  // points from the screen's left edge
  // Pin places in widths of a toggle, pin 1 at the front (bottom).
  static constexpr std::array<glm::vec2, 10> kLayout = {{{0, -1.5f}, {-0.6f, -0.5f}, {0.6f, -0.5f}, {-1.1f, 0.5f},
                                                          {0, 0.5f}, {1.1f, 0.5f}, {-1.7f, 1.5f}, {-0.6f, 1.5f},
                                                          {0.6f, 1.5f}, {1.7f, 1.5f}}};

  explicit PinIndicatorSelector(MenuMain& root);

  void HandlePinNumberButtonRelease(engine::ui::Button& button);
  void HandleDoneButtonRelease(engine::ui::Button& button);
  void HandleMultiTouch(const std::vector<engine::ui::StageTouch>& touches);
  void ScaleDone(float scaleAmount);
  void LockPinIndicatorToggle(bool lockToggle);

  bool OnTouchBegan(const engine::ui::StageTouch& touch) override;
  void OnTouchEnded(const engine::ui::StageTouch& touch) override;

  engine::ui::Node* pinContainer() const { return _pinContainer; }
  engine::ui::Sprite* pinTriangle() const { return _pinTriangle; }
  engine::ui::Button* done() const { return _done; }
  PinNumberToggle* toggle(int pinNumber) const { return _pinNumberToggle[static_cast<size_t>(pinNumber - 1)]; }
  bool scaledDown() const { return _scaledDown; }
  const std::vector<engine::GameObject*>& pins() const { return _pins; }

 protected:
  void OnAddedToStage() override;

 private:
  void Reopen();
  // Where Done leaves the rack, in points from the page's centre.
  float EdgeX() const;
  void ShowMinimised();
  void CheckDoneKey();  // Enter does what a tap on Done does
  // Tweens the rack to x (points) and the scale, as Done and the reopen do.
  void MoveContainer(float x, float scale, std::function<void()> onStart, std::function<void()> onComplete);
  MenuMain& _root;
  PinPickerMemory& _memory;
  engine::ui::Node* _pinContainer = nullptr;
  engine::ui::Sprite* _pinTriangle = nullptr;
  std::array<PinNumberToggle*, 10> _pinNumberToggle{};
  engine::ui::Button* _done = nullptr;
  bool _scaledDown = false;
  bool _canSelectPinTriangle = false;
  std::vector<engine::GameObject*> _pins;
};

}  // namespace Pindrake
