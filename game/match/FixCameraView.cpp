/*
 * Keeps the camera's vertical angle at 40 degrees or widens it for narrow windows.
 */
#include "game/match/FixCameraView.h"

#include <algorithm>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/GameObject.h"
#include "engine/render/Camera.h"

namespace Pindrake {

float FixCameraView::FieldOfViewFor(float aspect, float minimumAcross) {
  if (minimumAcross <= 0.0f || aspect <= 0.0f) return kFieldOfView;
  // Half the width's tangent divided by the aspect gives half the height's: 30 degrees across at
  // aspect 0.5 needs about 56.4 vertical.
  const float halfAcross = std::tan(glm::radians(0.5f * minimumAcross));
  return std::max(kFieldOfView, glm::degrees(2.0f * std::atan(halfAcross / aspect)));
}

void FixCameraView::Apply() {
  if (auto* camera = GetComponent<engine::Camera>())
    camera->fieldOfView = FieldOfViewFor(camera->aspect(), _minimumAcross ? _minimumAcross() : 0.0f);
}

}  // namespace Pindrake
