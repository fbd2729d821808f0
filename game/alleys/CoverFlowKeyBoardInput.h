#pragma once
#include "engine/Component.h"

namespace Pindrake {

class CoverFlow;

// The arrow keys turn a carousel on the same object: the left arrow acts like
// a finger swiping to the right.
class CoverFlowKeyBoardInput : public engine::Component {
 public:
  bool isBallSelection = false;
  bool isLaneSelection = false;
  bool isScoreboardSelection = false;

  void Start() override;
  void Update() override;

 private:
  CoverFlow* _carousel = nullptr;
};

}  // namespace Pindrake
