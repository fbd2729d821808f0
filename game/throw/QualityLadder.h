#pragma once
#include <array>
#include <cstddef>

namespace Pindrake {

// What the player chose under Settings > Graphics.
enum class GraphicsChoice { Automatic = 0, Full = 1, Fast = 2 };

// The picture a slow machine steps down through once the lane's reflection is
// off: the edge smoothing next, then the 3D scene at a lower resolution. Each
// step down follows a window of measurements under the target; a step back up
// follows windows with room for the step's extra cost, and one that does not
// hold doubles the wait before the next try, so the picture does not flicker
// between two steps.
class QualityLadder {
 public:
  struct Level {
    bool smoothing;    // the edge filter (or multisampling) on
    float sceneScale;  // the share of the window's width and height the 3D scene draws at
  };
  static constexpr std::array<Level, 4> kLevels{{{true, 1.0f}, {false, 1.0f}, {false, 0.8f}, {false, 0.6f}}};
  static constexpr int kLowest = int(kLevels.size()) - 1;
  static constexpr float kTargetFrameRate = 29.0f;  // a window under this steps down
  static constexpr int kFirstHold = 2;              // windows with room before the first try up
  static constexpr int kLongestHold = 32;

  int step() const { return _step; }
  const Level& level() const { return kLevels[std::size_t(_step)]; }
  int hold() const { return _hold; }

  // One window's average of counted frames a second and of the frames a second
  // the machine could have drawn (without the wait for the target rate). True
  // when the step changed.
  bool Judge(float averageFps, float achievableFps);
  void GoToLowest() { _step = kLowest; }

  // Frames a second that leave room for the step above this one: its extra
  // pixels or smoothing, with a margin.
  static float RoomForStepUp(int step);

 private:
  int _step = 0;
  int _roomWindows = 0;
  int _hold = kFirstHold;
  bool _tryingUp = false;
};

}  // namespace Pindrake
