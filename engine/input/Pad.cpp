/*
 * Keeps the merged state of the game controllers and derives menu steps from it. A frame runs in
 * three parts: BeginFrame clears the edges, SetButton and SetAxis apply the events, and EndFrame
 * compares the direction now held with the one of the frame before to decide on a step. The name
 * tables at the end translate between script words and the enums in both directions.
 */
#include "engine/input/Pad.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Held buttons, stick positions and the repeat timer carry over; only what belongs to a single
// frame is reset.
void PadState::BeginFrame() {
  _down.fill(false);
  _up.fill(false);
  _changed.fill(false);
  _step = PadStep::None;
}

// With a press and release in one frame, the press is applied and the release returns false. An
// event that repeats the current state returns true and does not use up the button's one change.
bool PadState::SetButton(PadButton button, bool down) {
  const size_t i = Index(button);
  if (_changed[i]) return false;
  if (down && !_held[i]) _down[i] = _changed[i] = true;
  if (!down && _held[i]) _up[i] = _changed[i] = true;
  _held[i] = down;
  return true;
}

void PadState::SetAxis(PadAxis axis, float value) { _axes[static_cast<size_t>(axis)] = std::clamp(value, -1.0f, 1.0f); }

void PadState::Disconnected() {
  // Stays at 0 if more removals than additions come in. While another pad remains, the merged
  // buttons and sticks are kept as they are.
  _connected = std::max(0, _connected - 1);
  // A pad pulled out mid-press lets go of everything.
  if (_connected == 0) {
    for (size_t i = 0; i < _held.size(); ++i)
      if (_held[i]) _up[i] = true;
    _held.fill(false);
    _axes.fill(0.0f);
  }
}

void PadState::Clear() { *this = PadState{}; }

float PadState::Sideways() const {
  const float dpad = (Get(PadButton::DpadRight) ? 1.0f : 0.0f) - (Get(PadButton::DpadLeft) ? 1.0f : 0.0f);
  // The D-pad wins over the stick. With left and right both pressed it reads 0, and the stick
  // decides.
  if (dpad != 0.0f) return dpad;
  const float x = Axis(PadAxis::LeftX);
  // With a dead zone of 0.2, a stick at 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, and full travel still
  // gives 1.
  if (std::abs(x) <= kDeadZone) return 0.0f;
  // Rescaled so motion starts from zero at the edge of the dead zone.
  return std::copysign((std::abs(x) - kDeadZone) / (1.0f - kDeadZone), x);
}

// One direction at a time: the D-pad goes before the stick, and up before down, left and right.
PadStep PadState::HeldDirection() const {
  if (Get(PadButton::DpadUp)) return PadStep::Up;
  if (Get(PadButton::DpadDown)) return PadStep::Down;
  if (Get(PadButton::DpadLeft)) return PadStep::Left;
  if (Get(PadButton::DpadRight)) return PadStep::Right;
  const float x = Axis(PadAxis::LeftX), y = Axis(PadAxis::LeftY);
  if (std::max(std::abs(x), std::abs(y)) < kStepTravel) return PadStep::None;
  // The longer axis wins, and an exact diagonal counts as vertical.
  if (std::abs(x) > std::abs(y)) return x > 0.0f ? PadStep::Right : PadStep::Left;
  return y > 0.0f ? PadStep::Down : PadStep::Up;
}

void PadState::EndFrame(float deltaTime) {
  const PadStep held = HeldDirection();
  // A new direction steps at once and restarts the delay, even when the stick slides from one to
  // another without passing through None. Letting go lands here too and sets None.
  if (held != _heldStep) {
    _heldStep = held;
    _heldFor = 0.0f;
    _nextRepeat = kRepeatDelay;
    _step = held;
    return;
  }
  if (held == PadStep::None) return;
  _heldFor += deltaTime;
  // Held steadily, a direction steps at 0, 0.4, 0.55 and 0.7 s. One call gives at most one step,
  // so after a long frame the overdue ones follow one per frame.
  if (_heldFor >= _nextRepeat) {
    _step = held;
    _nextRepeat += kRepeatInterval;
  }
}

namespace {
// The names script lines give the pad's buttons and sticks.
constexpr std::pair<const char*, PadButton> kButtonNames[] = {{"a", PadButton::A},
                                                              {"b", PadButton::B},
                                                              {"x", PadButton::X},
                                                              {"y", PadButton::Y},
                                                              {"back", PadButton::Back},
                                                              {"start", PadButton::Start},
                                                              {"leftshoulder", PadButton::LeftShoulder},
                                                              {"rightshoulder", PadButton::RightShoulder},
                                                              {"dpup", PadButton::DpadUp},
                                                              {"dpdown", PadButton::DpadDown},
                                                              {"dpleft", PadButton::DpadLeft},
                                                              {"dpright", PadButton::DpadRight}};
constexpr std::pair<const char*, PadAxis> kAxisNames[] = {
    {"leftx", PadAxis::LeftX}, {"lefty", PadAxis::LeftY}, {"rightx", PadAxis::RightX}, {"righty", PadAxis::RightY}};

// The lambda takes unsigned char because std::tolower is undefined for negative char values.
std::string Lower(std::string name) {
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}
}  // namespace

// Leaves button untouched when the name is unknown, as AxisFromName does with axis.
bool PadState::ButtonFromName(const std::string& raw, PadButton& button) {
  const std::string name = Lower(raw);
  for (auto& [n, b] : kButtonNames)
    if (name == n) {
      button = b;
      return true;
    }
  return false;
}

bool PadState::AxisFromName(const std::string& raw, PadAxis& axis) {
  const std::string name = Lower(raw);
  for (auto& [n, a] : kAxisNames)
    if (name == n) {
      axis = a;
      return true;
    }
  return false;
}

const char* PadState::ButtonName(PadButton button) {
  for (auto& [n, b] : kButtonNames)
    if (b == button) return n;
  // Reached for a value without a row, such as PadButton::Count.
  return "a";
}

const char* PadState::AxisName(PadAxis axis) {
  for (auto& [n, a] : kAxisNames)
    if (a == axis) return n;
  return "leftx";
}

}  // namespace engine
