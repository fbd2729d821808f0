#pragma once
#include <array>
#include <cstddef>
#include <string>

namespace engine {

// A game controller's buttons and sticks, named as SDL's game-controller
// mapping names them (A is the bottom face button, whatever its label).
enum class PadButton {
  A,
  B,
  X,
  Y,
  Back,
  Start,
  LeftShoulder,
  RightShoulder,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count
};
// Sticks read -1..1; y is positive when the stick is pulled towards the player.
enum class PadAxis { LeftX, LeftY, RightX, RightY, Count };
// A step a menu takes: the D-pad, or the left stick pushed past half way.
enum class PadStep { None, Up, Down, Left, Right };

// Every connected pad merged into one: a pressed button on any is pressed, the
// latest stick motion of any is the stick's position.
class PadState {
 public:
  // Stick travel that counts as no motion, and the travel that takes a menu step.
  static constexpr float kDeadZone = 0.2f;
  static constexpr float kStepTravel = 0.6f;
  // A held direction steps again after this long, then at the repeat rate.
  static constexpr float kRepeatDelay = 0.4f;
  static constexpr float kRepeatInterval = 0.15f;

  void BeginFrame();
  // Returns false when the button already changed this frame (the caller keeps the event for the next).
  bool SetButton(PadButton button, bool down);
  void SetAxis(PadAxis axis, float value);
  void Connected() { ++_connected; }
  void Disconnected();
  // Updates the menu step from the D-pad and left stick; after the events of a frame.
  void EndFrame(float deltaTime);
  void Clear();

  bool connected() const { return _connected > 0; }
  bool Get(PadButton b) const { return _held[Index(b)]; }
  bool GetDown(PadButton b) const { return _down[Index(b)]; }
  bool GetUp(PadButton b) const { return _up[Index(b)]; }
  // The raw stick value, -1..1.
  float Axis(PadAxis axis) const { return _axes[static_cast<size_t>(axis)]; }
  // The left stick's sideways travel past the dead zone, or the D-pad's; -1..1.
  float Sideways() const;
  // The menu step taken this frame, if any.
  PadStep step() const { return _step; }

  static bool ButtonFromName(const std::string& name, PadButton& button);
  static bool AxisFromName(const std::string& name, PadAxis& axis);
  // The script names of a button and a stick axis ("a", "rightx"...).
  static const char* ButtonName(PadButton button);
  static const char* AxisName(PadAxis axis);

 private:
  static size_t Index(PadButton b) { return static_cast<size_t>(b); }
  PadStep HeldDirection() const;
  std::array<bool, static_cast<size_t>(PadButton::Count)> _held{}, _down{}, _up{}, _changed{};
  std::array<float, static_cast<size_t>(PadAxis::Count)> _axes{};
  int _connected = 0;
  PadStep _step = PadStep::None;
  PadStep _heldStep = PadStep::None;
  float _heldFor = 0.0f;
  float _nextRepeat = 0.0f;
};

}  // namespace engine
