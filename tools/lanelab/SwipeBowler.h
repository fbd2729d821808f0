#pragma once
// A player at the touch screen who rolls every ball on one straight line:
// a finger on the ball slides it to the line and lifts, then a swipe that
// starts above the ball and rises up the screen throws it. Every touch goes
// through the game's input queue, as a finger's would.
#include <deque>
#include <optional>

#include "GameLab.h"
#include "engine/input/Input.h"

namespace lanelab {

class SwipeBowler : public Bowler {
 public:
  explicit SwipeBowler(float startX) : _startX(startX) {}
  void Frame(engine::Engine& e) override;
  int throwsStarted() const { return _gestures; }

 private:
  void PlanGesture(engine::Engine& e, const engine::GameObject& ball);

  float _startX;
  float _readyFor = 0.0f;
  int _gestures = 0;
  // One entry a frame: the touch pushed then, or nothing.
  std::deque<std::optional<engine::InputEvent>> _planned;
};

}  // namespace lanelab
