#include "game/menus/StoredVolumes.h"

#include <cmath>
#include <sstream>

#include "engine/Engine.h"
#include "game/common/SaveDataTags.h"

namespace Pindrake {

void KeepStoredVolumesInRange(engine::Engine& engine) {
  auto& prefs = engine.prefs;
  for (const char* key : {SaveDataTags::trackVolume, SaveDataTags::sfxVolume}) {
    // Only a stored float: a missing key or one of another type is left to its readers.
    const float stored = prefs.GetFloat(key, std::nanf(""));
    if (std::isnan(stored) || (stored >= 0.0f && stored <= 1.0f)) continue;
    const float kept = stored > 1.0f ? 1.0f : 0.0f;
    std::ostringstream said;
    said << "preferences: \"" << key << "\" is " << stored << ", outside 0 to 1; it now reads " << kept;
    engine.log.Warning(said.str());
    prefs.SetFloat(key, kept);
  }
}

}  // namespace Pindrake
