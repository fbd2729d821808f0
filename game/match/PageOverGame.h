#pragma once
#include <vector>

namespace engine {
class Engine;
namespace ui {
class Node;
class Stage;
}  // namespace ui
}  // namespace engine

namespace Pindrake {

// A page over a game in progress (the scoreboards are hidden under it) sets
// its buttons between `ceiling` (a stage y: its heading or back button) and
// the ball waiting at the foul line, as the bowler's camera shows it. The
// parts move and shrink together about the stage's centre line; a block too
// tall for the room even at the smallest size still keeps off the ball.
// Outside a game nothing moves.
void FitAboveBall(engine::Engine& engine, const engine::ui::Stage& stage, const std::vector<engine::ui::Node*>& parts,
                  float ceiling);

}  // namespace Pindrake
