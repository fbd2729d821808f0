#pragma once
// The history file a game left behind, read line by line as the game would:
// a first line with the folded sum, then one JSON object per kept game.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace stress {

inline constexpr const char* kHistoryFileName = "history.json";

// The lines of `folder`/history.json (an empty list when there is none yet);
// nothing, with `why` set, when a line does not read as a JSON object.
std::optional<std::vector<std::string>> ReadHistoryLines(const std::filesystem::path& folder, std::string& why);

}  // namespace stress
