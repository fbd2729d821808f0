#include "game/alleys/CoverFlowKeyBoardInput.h"

#include "engine/Engine.h"
#include "engine/ui/UISystem.h"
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
  // The pad's sideways steps turn the carousel; up and down still move the menus' ring.
  if (auto* ui = engine().FindSystem<engine::ui::UISystem>()) ui->padFocus().ClaimSidewaysForFrame();
  const engine::PadStep step = input.pad().step();
  if (input.GetKeyDown(engine::Key::Left) || step == engine::PadStep::Left)
    _carousel->SwipeResponse(CoverFlow::SwipeDirectionCustom::Right);
  else if (input.GetKeyDown(engine::Key::Right) || step == engine::PadStep::Right)
    _carousel->SwipeResponse(CoverFlow::SwipeDirectionCustom::Left);
}

}  // namespace Pindrake
