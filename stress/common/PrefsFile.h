#pragma once
// The preferences file a game left behind, read as the game would need it:
// one JSON object.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace stress {

inline constexpr const char* kPrefsFileName = "prefs.json";

// The object in `folder`/prefs.json; empty with `why` set when it is missing
// or is not a JSON object.
std::optional<nlohmann::json> ReadPrefs(const std::filesystem::path& folder, std::string& why);

// Files the game set aside as unreadable ("prefs.json.unreadable-<time>").
bool SetAsideFilesIn(const std::filesystem::path& folder);

// Lines of a game's log that report an error, an exception or a sanitizer
// finding, at most a few of them ("" when there are none). Lines holding one
// of `known` are passed over.
std::string TroubleInLog(const std::string& log, const std::vector<std::string>& known = {});

}  // namespace stress
