#pragma once
// Fetching one opponent's profile from the profiles asset.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine { class Engine; }

namespace Pindrake::Utilities {

// The profile of `profileID`, after making sure a survival order exists. A
// missing asset, opponent, key or element is logged as an error naming the
// opponent and the key, and gives no profile.
std::optional<nlohmann::json> PlayerProfile(engine::Engine& engine, const std::string& profileID);

// The first key a profile lacks or cannot be read from ("ai[2][1].move.left"),
// or nothing when the profile is whole.
std::optional<std::string> FindProfileFault(const nlohmann::json& profile);

inline constexpr int kProfileDifficulties = 4;

}  // namespace Pindrake::Utilities
