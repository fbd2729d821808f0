/*
 * Copies the tagged camera's rotation once; without that camera the object keeps its own.
 */
#include "game/match/LookAtCamera.h"

#include "engine/Engine.h"
#include "game/common/Tags.h"

namespace Pindrake {

void LookAtCamera::Start() {
  if (auto* camera = engine().FindWithTag(Tags::secondaryCamera)) gameObject().SetRotation(camera->rotation());
}

}  // namespace Pindrake
