#pragma once
// Pictograms drawn in a unit box (-0.5..0.5, y down); Place() sizes them.
#include "common/Shapes.h"

namespace assetgen::atlases::icons {

Sdf Gear();
Sdf QuestionMark();
Sdf BackArrow();
Sdf Pause();
Sdf Play();
Sdf Home();
Sdf Replay();
Sdf ChevronLeft();
Sdf ChevronRight();
Sdf RoundStar();
Sdf SpeechBubble();
Sdf Friends();
Sdf Envelope();
Sdf Crown();
Sdf ChequeredFlag(bool darkSquares);  // the flag's white part, or its dark squares
Sdf SadFace();
Sdf Dot(float radius);

}  // namespace assetgen::atlases::icons
