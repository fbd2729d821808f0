#include "game/alleys/CoverFlowKeyBoardInput.h"

#include "engine/Engine.h"
#include "game/alleys/BowlingBallCoverFlow.h"
#include "game/alleys/LevelSelectCoverFlow.h"

namespace Pindrake {

void CoverFlowKeyBoardInput::Start() {
  // The scoreboards take no arrow keys here: their swipe handler has its own.
  if (isBallSelection)
    _carousel = GetComponent<BowlingBallCoverFlow>();
  else if (isLaneSelection)
    _carousel = GetComponent<LevelSelectCoverFlow>();
}

void CoverFlowKeyBoardInput::Update() {
  if (!_carousel) return;
  const auto& input = engine().input;
  if (input.GetKeyDown(engine::Key::Left))
    _carousel->SwipeResponse(CoverFlow::SwipeDirectionCustom::Right);
  else if (input.GetKeyDown(engine::Key::Right))
    _carousel->SwipeResponse(CoverFlow::SwipeDirectionCustom::Left);
}

}  // namespace Pindrake
