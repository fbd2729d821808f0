/*
 * Turns the stick's position each frame into at most one touch, remembering whether the finger is
 * down, where it last was and how long the stick has rested. A pull back begins a stroke; an Ended
 * or Canceled touch closes it, and another pull back is then needed to begin the next.
 */
#include "game/throw/PadSwipe.h"

#include <glm/geometric.hpp>

#include "engine/input/Pad.h"

namespace Pindrake {

glm::vec2 PadSwipe::FingerAt(glm::vec2 stick, glm::vec2 screen) {
  // One reach in pixels both ways, so a sideways push bends as far as an upward one rises.
  const float reach = kReach * screen.y;
  // On a 1000 by 800 screen the reach is 200, so stick (0, 0.5) gives (500, 220) and stick (0,
  // -0.85) gives (500, 490).
  return {0.5f * screen.x + stick.x * reach, kAnchorHeight * screen.y - stick.y * reach};
}

glm::vec2 PadSwipe::StickFor(glm::vec2 pixels, glm::vec2 screen) {
  const float reach = kReach * screen.y;
  return {(pixels.x - 0.5f * screen.x) / reach, (kAnchorHeight * screen.y - pixels.y) / reach};
}

std::optional<engine::Touch> PadSwipe::Step(glm::vec2 stick, glm::vec2 screen, float deltaTime) {
  engine::Touch touch;
  touch.fingerId = 0;
  touch.deltaTime = deltaTime;
  touch.position = FingerAt(stick, screen);
  if (!_down) {
    if (stick.y < kPulledBack) return std::nullopt;
    _down = true;
    _resting = 0.0f;
    _last = touch.position;
    touch.phase = engine::TouchPhase::Began;
    return touch;
  }
  touch.deltaPosition = touch.position - _last;
  _last = touch.position;
  if (stick.y <= -kPushedOut) {
    _down = false;
    touch.phase = engine::TouchPhase::Ended;
    return touch;
  }
  // One frame outside the dead zone clears the count, so only an unbroken rest drops the stroke.
  _resting = glm::length(stick) < engine::PadState::kDeadZone ? _resting + deltaTime : 0.0f;
  if (_resting >= kRestTime) {
    _down = false;
    touch.phase = engine::TouchPhase::Canceled;
    return touch;
  }
  touch.phase = touch.deltaPosition == glm::vec2(0.0f) ? engine::TouchPhase::Stationary : engine::TouchPhase::Moved;
  return touch;
}

}  // namespace Pindrake
