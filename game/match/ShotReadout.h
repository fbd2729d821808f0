#pragma once
#include <functional>
#include <string>

#include "engine/ui/Node.h"
#include "game/throw/ShotFigures.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace Pindrake {

class InstantReplay;
class LeaveMessage;
class MenuMain;
class ShotMeter;

// The last ball's result, small at the screen's left edge under the pin
// indicator, from the end of the ball until the next throw: a button that
// replays it, and its figures: its speed off the hand and at the pins, the
// board it crossed at the arrows and its entry angle; it waits for the
// leave's name over the lane to go. The settings can turn
// the figures off; the button goes with replays set to never.
class ShotReadout : public engine::ui::Node {
 public:
  static constexpr float kTextScale = 0.55f;
  static constexpr float kEdgeMargin = 8.0f;  // points from the screen's left edge
  static constexpr float kTop = -50.0f;       // stage y of its top, under the pin indicator
  static constexpr float kButtonScale = 0.55f;
  static constexpr float kGap = 4.0f;  // points between the button and the figures

  using TextOf = std::function<std::string(const std::string& key)>;
  struct Units {
    bool miles = true;
    char decimal = '.';
  };
  // Miles where the locale's region measures roads in them (or, with no
  // region, for English), kilometres elsewhere; a decimal comma where the
  // language writes one.
  static Units UnitsFor(const std::string& language, const std::string& region);
  // The lines for a shot; those of the pins are left out when it met none.
  static std::string Text(const ShotFigures& shot, const TextOf& text, Units units);

  explicit ShotReadout(MenuMain& root);

  engine::ui::Label* label = nullptr;
  engine::ui::Button* replayButton = nullptr;

 private:
  void Follow();
  MenuMain& _root;
  const ShotMeter* _meter = nullptr;
  InstantReplay* _replay = nullptr;
  const LeaveMessage* _leave = nullptr;
  Units _units;
  int _shownThrow = -1;
};

}  // namespace Pindrake
