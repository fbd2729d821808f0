/*
 * Creates the named light from the template on waking, unless one already exists.
 */
#include "game/match/CheckLightSource.h"

#include "engine/Engine.h"

namespace Pindrake {

void CheckLightSource::Awake() {
  if (engine().Find(kLightName) || !_lightTemplate) return;
  if (auto* light = _lightTemplate(engine())) light->SetName(kLightName);
}

}  // namespace Pindrake
