/*
 * Translates game modes to and from their stored names through one table, and works out from the
 * ball list which pins a ball faced.
 */
#include "game/history/KeptGame.h"

#include <array>
#include <utility>

namespace Pindrake {

namespace {
constexpr std::array<std::pair<KeptMode, const char*>, 3> kModeNames = {{
    {KeptMode::Single, "single"},
    {KeptMode::PassAndPlay, "passAndPlay"},
    {KeptMode::Survival, "survival"},
}};
}  // namespace

const char* ModeName(KeptMode mode) {
  for (const auto& [m, name] : kModeNames)
    if (m == mode) return name;
  return "single";
}

// On an unknown name, returns false and leaves `mode` as the caller set it.
bool ModeFromName(const std::string& name, KeptMode& mode) {
  for (const auto& [m, text] : kModeNames)
    if (name == text) {
      mode = m;
      return true;
    }
  return false;
}

PinMask StandingBefore(const std::vector<KeptBall>& balls, size_t index) {
  if (index == 0 || index >= balls.size()) return kFullRack;
  const KeptBall& ball = balls[index];
  const KeptBall& before = balls[index - 1];
  // In the tenth frame, a strike leaves 0, so the next ball gets a full rack.
  if (ball.ball == 1 || before.frame != ball.frame || before.left == 0) return kFullRack;
  return before.left;
}

}  // namespace Pindrake
