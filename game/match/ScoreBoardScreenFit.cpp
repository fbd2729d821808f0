/*
 * Measures how far a scoreboard stands in front of the secondary camera and scales its child parts
 * down when the face would take up too much of the view. Fit picks the scale for a board, and
 * Shrink applies it about the face's centre line.
 */
#include "game/match/ScoreBoardScreenFit.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "game/common/Tags.h"
#include "game/match/FixCameraView.h"

namespace Pindrake {

void ScoreBoardScreenFit::Fit() {
  auto* cameraObject = engine().FindWithTag(Tags::secondaryCamera);
  const auto* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
  if (!camera || _faceWidth <= 0.0f) return;
  // At the game's own view, so the board keeps its size while a slid ball widens it.
  const float halfAcross = std::tan(glm::radians(0.5f * FixCameraView::kFieldOfView)) * camera->aspect();
  const glm::vec3 forward = cameraObject->forward();
  engine().FindGameObjectsWithTag(Tags::scoreBoard, _boards);
  for (engine::GameObject* board : _boards) {
    const float distance = glm::dot(board->position() - cameraObject->position(), forward);
    // Twice distance times halfAcross is the width in view at the board. At distance 100 and
    // halfAcross 0.5 that is 100, of which 76 may be used, so a face 152 wide gets scale 0.5.
    if (distance > 0.0f) Shrink(*board, std::min(1.0f, kWidthShare * 2.0f * distance * halfAcross / _faceWidth));
  }
}

void ScoreBoardScreenFit::Shrink(engine::GameObject& board, float scale) {
  const glm::vec3 pivot{_faceCentreX, 0.0f, 0.0f};
  for (engine::GameObject* part : board.children()) {
    // try_emplace keeps the entry from the first fit, so repeated fits start from the same pose
    // and do not compound.
    auto made = _made.try_emplace(part, part->localPosition(), part->localScale()).first->second;
    const glm::vec3 at = pivot + (made.first - pivot) * glm::vec3(scale, scale, 1.0f);
    if (at != part->localPosition()) part->SetLocalPosition(at);
    if (made.second * scale != part->localScale()) part->SetLocalScale(made.second * scale);
  }
}

}  // namespace Pindrake
