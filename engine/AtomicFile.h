#pragma once
// Writing a save so that a crash at any moment leaves either the old file or
// the new one, never half of either: a fresh temporary beside the file, flushed,
// then renamed over it.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class Log;

// Marks a save's temporary beside its file ("prefs.json.save-AbC123").
inline constexpr const char* kSaveTemporaryMark = ".save-";

// Writes `text` as `file`. False with `why` set when it did not reach the file;
// the previous file is then untouched. `stopBeforeRename` is a test hook: the
// temporary is written and removed, the rename never happens.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text, std::string& why,
                         bool stopBeforeRename = false);

// Removes the temporaries a save of `file` cut short left in its folder. Only
// safe while no other save of that file can be under way (the folder's lock held).
void RemoveTornSaves(const std::filesystem::path& file, Log& log, const std::string& owner);

}  // namespace engine
