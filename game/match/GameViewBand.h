#pragma once
#include <optional>

namespace engine {
class Engine;
namespace ui {
class Stage;
}
}  // namespace engine

namespace Pindrake {

// What the pages over the game keep clear of, in stage points (y up), as the
// bowler's camera shows it: the scoreboards high up and the ball waiting at
// the foul line low down.
struct GameViewBand {
  // The highest and lowest edges of the boards on screen; none without boards.
  std::optional<float> boardTop, boardBottom;
  float ballTop = 0.0f;  // the top of the ball at its resting place
};

// None outside a scene with the bowler's camera and its ball.
std::optional<GameViewBand> FindGameViewBand(engine::Engine& engine, const engine::ui::Stage& stage);

}  // namespace Pindrake
