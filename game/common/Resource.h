#pragma once

namespace Pindrake {

struct Resource {
  // Text asset holding every opponent profile as one JSON object.
  static constexpr const char* SurvivalModeProfiles = "SurvivalModeProfiles";
};

}  // namespace Pindrake
