#pragma once
// One throw description of an opponent profile: whether the ball steps sideways
// before its straight roll, how far and to which sides, the hook flags, and the
// random miss added to a hooked second ball.
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Pindrake {

// A profile value that is missing or unreadable; `key` is its path inside the
// description ("move.moveAmount[1]").
struct ProfileFault : std::runtime_error {
  explicit ProfileFault(std::string keyPath);
  std::string key;
};

using ProfileRange = std::array<float, 2>;  // [JSONKeys::min], [JSONKeys::max]

struct MoveData {
  bool IsEnabled = false;
  bool Left = false;
  bool Right = false;
  std::optional<ProfileRange> MoveAmount;  // only read when enabled
  void Setup(const nlohmann::json& profile);
};

struct CurveData {
  bool IsEnabled = false;
  bool Left = false;
  bool Right = false;
  int CurveThreshold = 0;
  void Setup(const nlohmann::json& profile);
};

class AIProfileData {
 public:
  // Throws ProfileFault for a description that lacks a key or element.
  static std::unique_ptr<AIProfileData> CreateInstance(const nlohmann::json& ai);
  void Initialise(const nlohmann::json& ai);

  const MoveData& MoveAbility() const { return moveData; }
  const CurveData& CurveAbility() const { return curveData; }
  ProfileRange DegreesMissVariance{0.0f, 0.0f};

 private:
  MoveData moveData;
  CurveData curveData;
};

}  // namespace Pindrake
