#pragma once

namespace Pindrake {

// Told by the scoring rules when a frame has closed, so it can show the strike,
// spare or turkey message (see FrameMessageFor). Implemented by the match
// controller on the object tagged "GameController".
class FrameClosedListener {
 public:
  virtual ~FrameClosedListener() = default;
  virtual void LoadAnimationsAfterFrame() = 0;
};

}  // namespace Pindrake
