/*
 * Sets the field of view once; without a camera it does nothing.
 */
#include "game/match/FixCameraView.h"

#include "engine/GameObject.h"
#include "engine/render/Camera.h"

namespace Pindrake {

void FixCameraView::Start() {
  if (auto* camera = GetComponent<engine::Camera>()) camera->fieldOfView = kFieldOfView;
}

}  // namespace Pindrake
