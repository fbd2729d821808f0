/*
 * Watches the ball's z each frame and swaps which of two cameras is enabled when it passes one of
 * two marks. The _cameraTransformed flag lets each swap run once per crossing.
 */
#include "game/match/CameraController.h"

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "game/common/Tags.h"
#include "game/throw/ThrowLinks.h"

namespace Pindrake {

void CameraController::Awake() { FindObjects(); }

void CameraController::FindObjects() {
  _startCamera = engine().FindWithTag(Tags::secondaryCamera);
  _bowlingBall = engine().FindWithTag(Tags::bowlingBall);
}

engine::Camera* CameraController::startCamera() const {
  return _startCamera ? _startCamera->GetComponent<engine::Camera>() : nullptr;
}

void CameraController::Start() {
  // Starting as true while the bowler's camera shows makes the first Update with the ball above
  // -50 clear the flag, which arms the pin-end switch.
  _cameraTransformed = true;
  if (auto* bowler = startCamera()) bowler->SetEnabled(true);
  if (auto* own = GetComponent<engine::Camera>()) own->SetEnabled(false);
}

void CameraController::Update() {
  auto* own = GetComponent<engine::Camera>();
  auto* bowler = startCamera();
  // A reset ball is briefly switched off; a missing object is looked up again.
  if (!own || !bowler || !_bowlingBall || _bowlingBall->destroyed()) {
    FindObjects();
    return;
  }
  const float z = _bowlingBall->position().z;
  // Between the two marks nothing changes: at z = -300 the current view stays, so a ball near one
  // mark cannot flip the cameras back and forth.
  if (z > kBackAtStartZ && _cameraTransformed) {
    own->SetEnabled(false);
    bowler->SetEnabled(true);
    _cameraTransformed = false;
  }
  if (z <= kNearPinsZ && !_cameraTransformed) {
    own->SetEnabled(true);
    bowler->SetEnabled(false);
    if (auto* page = engine().FindObjectOfType<CurrentPageHost>()) page->SetPageVisible(false);
    _cameraTransformed = true;
  }
}

}  // namespace Pindrake
