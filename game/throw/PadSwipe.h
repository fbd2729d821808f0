#pragma once
#include <optional>

#include <glm/vec2.hpp>

#include "engine/input/Input.h"

namespace Pindrake {

// The right stick as a finger on the screen: pulled back it puts the finger
// down low, pushed forward it draws the finger up, and its sideways travel on
// the way bends the stroke as a bent swipe bends. The stroke lifts when the
// stick reaches the top; one left resting in the middle is dropped, as a
// finger that never threw. The swipe control reads these touches as any other.
class PadSwipe {
 public:
  static constexpr float kPulledBack = 0.5f;  // stick travel towards the player that puts the finger down
  static constexpr float kPushedOut = 0.85f;  // travel away from the player that lifts it
  static constexpr float kRestTime = 0.3f;    // seconds in the dead zone that drop the stroke
  // The finger's reach from its anchor, in screen heights, for a full push either way.
  static constexpr float kReach = 0.25f;
  static constexpr float kAnchorHeight = 0.4f;  // of the screen, from the bottom

  // The finger for this frame's stick position on a screen of `screen` pixels, if it is down or just lifted.
  std::optional<engine::Touch> Step(glm::vec2 stick, glm::vec2 screen, float deltaTime);
  // Where a stick position puts the finger.
  static glm::vec2 FingerAt(glm::vec2 stick, glm::vec2 screen);
  // The stick position that puts the finger at `pixels` (for scripts that mirror a swipe).
  static glm::vec2 StickFor(glm::vec2 pixels, glm::vec2 screen);
  bool down() const { return _down; }
  void Reset() { *this = PadSwipe{}; }

 private:
  bool _down = false;
  float _resting = 0.0f;
  glm::vec2 _last{0.0f};
};

}  // namespace Pindrake
