/*
 * Shows ten numbered toggles over the practice lane and keeps each in step with the active flag of
 * the pin it stands for. A tap flips the toggle first, and the pin is then set from the toggle's
 * new state. Done and a tap on the small triangle are opposite moves between the open rack with
 * the game paused and the small one with play running. Both record the choice in the memory
 * component at once, then start tweens whose callbacks change the flags that decide which touches
 * count. The constructor rebuilds the same picture from that component and from the pins.
 */
#include "game/menus/PinIndicatorSelector.h"

#include <string>

#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Stage.h"
#include "engine/ui/Tween.h"
#include "game/common/Tags.h"
#include "game/common/Utilities.h"
#include "game/match/GameState.h"
#include "game/menus/MenuMain.h"
#include "game/menus/PageWidgets.h"
#include "game/menus/PinPickerMemory.h"
#include "game/throw/Audio.h"
#include "game/throw/PinManager.h"

namespace Pindrake {

namespace {
constexpr const char* kUp = "ButtonPinIndicator";
constexpr const char* kDown = "ButtonDownPinIndicator";
constexpr const char* kRemoveSound = "Menu/remove_pin_22k";
constexpr const char* kPlaceSound = "Menu/place_pin_22k";
constexpr const char* kReopenSound = "Menu/button_menu_22k";
constexpr float kNumberScale = 1.5f;
constexpr float kDoneLabelScale = 0.8f;
constexpr float kDoneOffset = 0.4f;  // of the triangle's size, right of and below its centre
}  // namespace

PinNumberToggle::PinNumberToggle(MenuMain& root, int pinNumber)
    : Button(root.Element(kUp), root.Element(kDown), root.resourceScale()), _root(root) {
  name = "PinNumberToggle" + std::to_string(pinNumber);
  auto number = PageWidgets::MakeLabel(root, std::to_string(pinNumber), root.fontArial);
  number->colour = {0.0f, 0.0f, 0.0f, 1.0f};
  number->scale = glm::vec2(kNumberScale);
  number->anchor = {0.5f, 0.35f};
  SetLabel(std::move(number));
}

// Giving both sprites the same element makes a press invisible, which is how the taken away and
// frozen looks are made.
void PinNumberToggle::SetLooks(const char* up, const char* down) {
  upSprite().SetElement(_root.Element(up), _root.resourceScale());
  downSprite().SetElement(_root.Element(down), _root.resourceScale());
}

// Changes only the sound, look and state. The caller must then set the pin itself, as
// HandlePinNumberButtonRelease does.
void PinNumberToggle::Toggle() {
  // Disabled means the pin still stands, so this branch takes it away.
  if (_toggleState == ToggleState::Disabled) {
    _root.audio().PlaySound(kRemoveSound);
    SetPinHiddenEnabled();
    _toggleState = ToggleState::Enabled;
  } else {
    _root.audio().PlaySound(kPlaceSound);
    SetDefault();
    _toggleState = ToggleState::Disabled;
  }
}

void PinNumberToggle::ShowTakenAway() {
  // The state has to change with the look, or the first tap would take the pin away again instead
  // of putting it back.
  _toggleState = ToggleState::Enabled;
  SetPinHiddenEnabled();
}

void PinNumberToggle::SetDefault() { SetLooks(kUp, kDown); }
void PinNumberToggle::SetPinHiddenEnabled() { SetLooks(kDown, kDown); }
void PinNumberToggle::SetScaledDown() { SetLooks(kUp, kUp); }

// Affects looks only: a standing pin stops showing a press, and a missing one keeps its pressed
// look. The taps themselves are turned away by the _scaledDown test in
// HandlePinNumberButtonRelease.
void PinNumberToggle::FreezeToggle() {
  if (_toggleState == ToggleState::Disabled) SetScaledDown(); else SetPinHiddenEnabled();
}

void PinNumberToggle::UnFreezeToggle() {
  if (_toggleState == ToggleState::Disabled) SetDefault(); else SetPinHiddenEnabled();
}

void PinNumberToggle::LockToggle(bool lockToggle) {
  if (lockToggle) FreezeToggle(); else UnFreezeToggle();
}

namespace {
// The component is added on first use, with minimised false, so the first picker of a scene opens
// full size. Later pickers find the same component and what was stored in it.
PinPickerMemory& MemoryOf(MenuMain& root) {
  auto* memory = root.gameObject().GetComponent<PinPickerMemory>();
  return memory ? *memory : *root.gameObject().AddComponent<PinPickerMemory>();
}
}  // namespace

PinIndicatorSelector::PinIndicatorSelector(MenuMain& root) : _root(root), _memory(MemoryOf(root)) {
  name = "PinIndicatorSelector";
  _pinContainer = Add<engine::ui::Node>();
  _pinContainer->name = "PinContainer";
  // This sprite is made only to be measured. With a width of 40, pin 7 at {-1.7, 1.5} lands at
  // (-68, 60).
  const float w = PageWidgets::MakeSprite(root, kUp)->width();
  for (size_t i = 0; i < kLayout.size(); ++i) {
    auto* toggle = _pinContainer->Add<PinNumberToggle>(root, static_cast<int>(i) + 1);
    toggle->position = kLayout[i] * w;
    toggle->AddReleaseHandler([this](engine::ui::Button& b) { HandlePinNumberButtonRelease(b); });
    _pinNumberToggle[i] = toggle;
  }
  _pinTriangle = _pinContainer->AddChild(PageWidgets::MakeSprite(root, "PracticePinTriangle"));

  auto done = PageWidgets::MakeTextButton(root, "ButtonDone", "ButtonDownDone", "MenuDone");
  if (auto* label = PageWidgets::ButtonLabel(*done)) label->scale *= kDoneLabelScale;
  // With a triangle 200 wide and 180 high at the origin, Done is centred at (80, -72).
  done->SetPosition(_pinTriangle->x() + kDoneOffset * _pinTriangle->width(),
                    _pinTriangle->y() - kDoneOffset * _pinTriangle->height());
  done->AddReleaseHandler([this](engine::ui::Button& b) { HandleDoneButtonRelease(b); });
  done->AddReleaseHandler([this](engine::ui::Button& b) { _root.audio().HandleMenuButtonAudioRelease(b); });
  _done = AddChild(std::move(done));

  // The rack's own list: a search by tag would miss the pins already taken away.
  auto* rack = root.engine().FindWithTag(Tags::pinCollection);
  auto* pinManager = rack ? rack->GetComponent<PinManager>() : nullptr;
  // The order matters: entry i is driven by the toggle numbered i + 1, here and in the release
  // handler.
  _pins = pinManager ? pinManager->pins : Utilities::FindObjectsWithTagAndSortByName(root.engine(), Tags::pin);
  // Stops at the shorter list, so with no pins found every toggle keeps the look of a standing
  // pin.
  for (size_t i = 0; i < _pins.size() && i < _pinNumberToggle.size(); ++i)
    if (!_pins[i]->activeSelf()) _pinNumberToggle[i]->ShowTakenAway();
  AddUpdateHandler([this](float) { CheckDoneKey(); });
  auto* state = GameState::instance(root.engine());
  if (!_memory.minimised) {
    // The rack is already full size and unlocked at this point, so pausing is all that is left to
    // do.
    if (state) state->PauseGame();
    return;
  }
  // Back from the pause page to a rack put away: play goes on.
  ShowMinimised();
  if (state) state->ResumeGame();
}

float PinIndicatorSelector::EdgeX() const {
  // The quarter is half the triangle's width at half scale, so it has to change along with
  // kScaledDownScale. With a triangle 200 wide on a stage 480 wide, x is 50 - 240 + 10 = -180. The
  // small triangle then spans -230 to -130, leaving 10 points to the edge at -240.
  return 0.25f * _pinTriangle->width() - 0.5f * _root.stage().widthPoints() + kEdgeMargin;
}

// Sets directly the state that HandleDoneButtonRelease reaches through its tweens, so the two must
// agree. Done is left at scale zero for ScaleDone to grow it from there.
void PinIndicatorSelector::ShowMinimised() {
  _pinContainer->SetPosition(EdgeX(), _pinContainer->y());
  _pinContainer->scale = glm::vec2(kScaledDownScale);
  _done->scale = glm::vec2(0.0f);
  _done->visible = false;
  _scaledDown = true;
  LockPinIndicatorToggle(true);
}

void PinIndicatorSelector::CheckDoneKey() {
  // On release, so the key is up before play resumes and Enter cannot also throw.
  if (!_root.engine().input.GetKeyUp(engine::Key::Return)) return;
  // While the rack shrinks _scaledDown is still false, so the running tween is what stops a second
  // Enter from repeating Done.
  const bool moving = _root.tweens().IsTweening(*_pinContainer, engine::ui::TweenProperty::Position);
  if (_scaledDown || moving || !_done->visible || !_root.IsCurrentPageVisible()) return;
  HandleDoneButtonRelease(*_done);
  _root.audio().HandleMenuButtonAudioRelease(*_done);
}

// Touches reach OnTouchBegan and OnTouchEnded through this listener, and without it the small rack
// could not be opened again.
void PinIndicatorSelector::OnAddedToStage() { stage()->AddTouchListener(this); }

void PinIndicatorSelector::HandlePinNumberButtonRelease(engine::ui::Button& button) {
  if (_scaledDown) return;
  auto* toggle = dynamic_cast<PinNumberToggle*>(&button);
  const auto* label = PageWidgets::ButtonLabel(button);
  if (!toggle || !label) return;
  toggle->Toggle();
  // The pin is identified by the label's text, "7" giving index 6, so the label must stay a plain
  // number: std::stoi throws on other text.
  const int pin = std::stoi(label->text()) - 1;
  if (pin < 0 || pin >= static_cast<int>(_pins.size())) return;
  // A standing pin is an active object. The state is read after Toggle, so it is already the new
  // one.
  _pins[static_cast<size_t>(pin)]->SetActive(toggle->toggleState() == PinNumberToggle::ToggleState::Disabled);
}

void PinIndicatorSelector::HandleDoneButtonRelease(engine::ui::Button&) {
  if (auto* state = GameState::instance(_root.engine())) state->ResumeGame();
  // Stored before the tween ends, so a picker rebuilt halfway through still comes back small.
  _memory.minimised = true;
  MoveContainer(
      EdgeX(), kScaledDownScale, [this] { ScaleDone(0.0f); },
      [this] {
        // Set only on arrival, so the triangle cannot be tapped open while the rack is still
        // moving.
        _scaledDown = true;
        LockPinIndicatorToggle(true);
      });
}

// Position and scale run as two tweens of equal length. The callbacks hang on the position tween
// alone, so each is given to one tween only, and CheckDoneKey watches that same tween.
void PinIndicatorSelector::MoveContainer(float x, float scale, std::function<void()> onStart,
                                         std::function<void()> onComplete) {
  engine::ui::TweenSpec move;
  move.property = engine::ui::TweenProperty::Position;
  move.to = {x, _pinContainer->y()};
  move.duration = kTweenSeconds;
  move.easing = engine::ui::Easing::BackOut;
  move.onStart = std::move(onStart);
  move.onComplete = std::move(onComplete);
  engine::ui::TweenSpec grow;
  grow.property = engine::ui::TweenProperty::Scale;
  grow.to = glm::vec2(scale);
  grow.duration = kTweenSeconds;
  grow.easing = engine::ui::Easing::BackOut;
  _root.tweens().Start(*_pinContainer, std::move(move));
  _root.tweens().Start(*_pinContainer, std::move(grow));
}

void PinIndicatorSelector::ScaleDone(float scaleAmount) {
  // A growing button shows from the start; a shrinking one goes when it is gone.
  if (scaleAmount > 0.0f) _done->visible = true;
  engine::ui::TweenSpec tween;
  tween.property = engine::ui::TweenProperty::Scale;
  tween.to = glm::vec2(scaleAmount);
  tween.duration = kTweenSeconds;
  tween.easing = engine::ui::Easing::BackIn;
  // At scale zero the button is also hidden, which makes CheckDoneKey ignore Enter.
  tween.onComplete = [this, scaleAmount] { _done->visible = scaleAmount > 0.0f; };
  _root.tweens().Start(*_done, std::move(tween));
}

void PinIndicatorSelector::LockPinIndicatorToggle(bool lockToggle) {
  for (auto* toggle : _pinNumberToggle) toggle->LockToggle(lockToggle);
}

bool PinIndicatorSelector::OnTouchBegan(const engine::ui::StageTouch& touch) {
  HandleMultiTouch({touch});
  return false;  // the toggles under the finger still take it
}

void PinIndicatorSelector::OnTouchEnded(const engine::ui::StageTouch& touch) { HandleMultiTouch({touch}); }

// A tap needs both halves: a touch that begins on the small triangle arms it, and one that ends
// there opens the rack. The touch that presses Done begins while the rack is open, so its release
// cannot open it again.
void PinIndicatorSelector::HandleMultiTouch(const std::vector<engine::ui::StageTouch>& touches) {
  for (const auto& touch : touches) {
    const bool onTriangle = _pinTriangle->ContainsStagePoint(touch.position);
    if (touch.phase == engine::TouchPhase::Began) {
      if (onTriangle && _scaledDown && _pinTriangle->visibleInTree() && _root.IsCurrentPageVisible())
        _canSelectPinTriangle = true;
    } else if (touch.phase == engine::TouchPhase::Ended) {
      if (onTriangle && _canSelectPinTriangle) Reopen();
      // Disarmed wherever the touch ends, so sliding off the triangle cancels the tap.
      _canSelectPinTriangle = false;
    }
  }
}

void PinIndicatorSelector::Reopen() {
  if (auto* state = GameState::instance(_root.engine())) state->PauseGame();
  _memory.minimised = false;
  _root.audio().PlaySound(kReopenSound);
  MoveContainer(0.0f, 1.0f,
                [this] {
                  // Cleared as the move starts, so another tap on the growing triangle does not
                  // begin a second reopen. The toggles get their normal looks back only at the
                  // end.
                  _scaledDown = false;
                  ScaleDone(1.0f);
                },
                [this] { LockPinIndicatorToggle(false); });
}

}  // namespace Pindrake
