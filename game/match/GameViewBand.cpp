/*
 * Measures where the scoreboards and the waiting ball appear in the bowler's camera and returns
 * their edges in stage points. The camera and the ball are found by tag, mesh bounds are projected
 * to screen pixels, and the pixel heights are then turned into stage heights. Without the camera
 * or the ball there is no band; without visible boards the board edges stay empty.
 */
#include "game/match/GameViewBand.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenBounds.h"
#include "engine/ui/Stage.h"
#include "game/common/Tags.h"
#include "game/throw/BaseBowlingBallController.h"

namespace Pindrake {

std::optional<GameViewBand> FindGameViewBand(engine::Engine& engine, const engine::ui::Stage& stage) {
  engine::GameObject* cameraObject = engine.FindWithTag(Tags::secondaryCamera);
  engine::GameObject* ball = engine.FindWithTag(Tags::bowlingBall);
  if (!cameraObject || !ball) return std::nullopt;
  const auto* camera = cameraObject->GetComponent<engine::Camera>();
  if (!camera) return std::nullopt;
  const glm::vec4 screen = camera->pixelRect();
  const engine::ScreenRect onScreen{{screen.x, screen.y}, {screen.x + screen.z, screen.y + screen.w}};
  // Projected heights include the viewport's offset, which is taken off first: with a viewport
  // starting at 100, an edge at 340 is converted as 240.
  auto toStage = [&](float y) { return stage.ScreenToStage({0.0f, y - screen.y}).y; };

  std::optional<engine::ScreenRect> boards;
  for (engine::GameObject* board : engine.FindGameObjectsWithTag(Tags::scoreBoard))
    for (const auto* renderer : board->GetComponentsInChildren<engine::MeshRenderer>()) {
      const auto rect = engine::ProjectedRect(*camera, *renderer);
      if (!rect || !rect->Overlaps(onScreen)) continue;
      if (!boards) boards = rect;
      // Grows one rectangle around the boards that overlap the viewport; a board out of view would
      // stretch it.
      boards->min = glm::min(boards->min, rect->min);
      boards->max = glm::max(boards->max, rect->max);
    }

  // The ball may be rolling; the page makes room for it where it comes back to.
  glm::vec3 rest = ball->position();
  if (const auto* controller = ball->GetComponent<BaseBowlingBallController>()) rest = controller->resetPosition();
  float ballTop = toStage(0.0f);
  if (const auto* renderer = ball->GetComponentInChildren<engine::MeshRenderer>(); renderer && renderer->mesh) {
    glm::mat4 atRest = renderer->gameObject().localToWorldMatrix();
    // The fourth column holds the translation, so the mesh moves to the resting place with its
    // rotation and scale kept.
    atRest[3] += glm::vec4(rest - ball->position(), 0.0f);
    if (const auto rect = engine::ProjectedRect(*camera, renderer->mesh->bounds(), atRest))
      ballTop = toStage(rect->max.y);
  }
  GameViewBand band;
  band.ballTop = ballTop;
  if (boards) {
    band.boardTop = toStage(boards->max.y);
    band.boardBottom = toStage(boards->min.y);
  }
  return band;
}

}  // namespace Pindrake
