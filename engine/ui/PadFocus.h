#pragma once
#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/Input.h"
#include "engine/ui/DrawList.h"

namespace engine::ui {

class Button;
class Node;
class Stage;

// Menus for a game controller: a ring on one button of the stage, moved by the
// pad's steps to the nearest button that way, and a tap on it for the confirm
// button, delivered through the stage as a finger's tap would be. Any button
// any page puts on the stage can take the ring; nothing registers.
class PadFocus {
 public:
  // The tap's finger, clear of the ten a script or a touch screen numbers.
  static constexpr int kFinger = 10;
  static constexpr float kRingGap = 4.0f;    // points between a button and its ring
  static constexpr float kRingWidth = 3.0f;  // points

  // One frame, after the stage took this frame's touches. Touches hide the ring.
  void Update(Stage& stage, const Input& input);
  // The ring's quads, drawn over everything else.
  void AppendRing(const Stage& stage, DrawList& list) const;

  // For this frame only: the game has the pad (a throw lines up), so steps and
  // confirm leave the menus alone; or something on the stage turns with the
  // pad's sideways steps (a carousel), so only up and down move the ring.
  void SuspendForFrame() { _suspended = true; }
  void ClaimSidewaysForFrame() { _sidewaysClaimed = true; }

  bool showing() const { return _showing && focused() && !_drawSuspended; }
  Button* focused() const;
  // The stage is going: no button keeps the ring, but a ring in use comes back on the next.
  void Forget() {
    Focus(nullptr);
    _tapDown = false;
  }
  // Moves the ring to a button (for tests and pages that know their first choice).
  void Focus(Button* button);
  // Buttons the ring may visit: shown, enabled, opaque and on the screen.
  static std::vector<Button*> Candidates(const Stage& stage);
  // The candidate nearest `from` in the step's direction, or null.
  static Button* Next(const std::vector<Button*>& candidates, glm::vec2 from, PadStep step);
  static glm::vec2 CentreOf(const Button& button);
  static glm::vec2 SizeOf(const Button& button);

 private:
  void Tap(Stage& stage, glm::vec2 point, TouchPhase phase);
  Button* _focused = nullptr;
  std::weak_ptr<bool> _focusAlive;
  glm::vec2 _lastCentre{0.0f};
  bool _showing = false;
  bool _suspended = false, _sidewaysClaimed = false;
  bool _drawSuspended = false;  // this frame's suspension, for the drawing after it
  bool _tapDown = false;
  glm::vec2 _tapPoint{0.0f};
};

}  // namespace engine::ui
