#include "game/throw/QualityLadder.h"

#include <algorithm>

namespace Pindrake {

namespace {
// The counter's rate, which the game holds itself to.
constexpr float kHeldFrameRate = 30.0f;
constexpr float kMargin = 1.1f;
// What the edge filter costs a frame against the picture it smooths, as measured on a software rasteriser.
constexpr float kSmoothingCost = 1.25f;
}  // namespace

float QualityLadder::RoomForStepUp(int step) {
  if (step <= 0) return 0.0f;
  const Level& now = kLevels[std::size_t(step)];
  const Level& above = kLevels[std::size_t(step - 1)];
  const float pixels = (above.sceneScale * above.sceneScale) / (now.sceneScale * now.sceneScale);
  const float smoothing = above.smoothing && !now.smoothing ? kSmoothingCost : 1.0f;
  return kHeldFrameRate * pixels * smoothing * kMargin;
}

bool QualityLadder::Judge(float averageFps, float achievableFps) {
  if (averageFps < kTargetFrameRate) {
    _roomWindows = 0;
    // A step up that did not hold: wait twice as long before the next try.
    if (_tryingUp) _hold = std::min(_hold * 2, kLongestHold);
    _tryingUp = false;
    if (_step >= kLowest) return false;
    ++_step;
    return true;
  }
  _tryingUp = false;
  if (_step == 0 || achievableFps < RoomForStepUp(_step)) {
    _roomWindows = 0;
    return false;
  }
  if (++_roomWindows < _hold) return false;
  _roomWindows = 0;
  _tryingUp = true;
  --_step;
  return true;
}

}  // namespace Pindrake
