#pragma once
// Watches the preferences folder (inotify) for the steps of a save: the
// temporary file appearing, being closed after its write, and being renamed
// over prefs.json. Lets a test kill the game at that very moment.
#include <chrono>
#include <filesystem>
#include <set>
#include <string>

namespace stress {

enum class SaveStep { TemporaryCreated, TemporaryWritten, Replaced };

// The temporary file of a save in progress (never prefs.json itself, a lock,
// or a file set aside as unreadable).
bool IsSaveTemporary(const std::string& fileName);
// The names of such files in `folder` now.
std::set<std::string> SaveTemporariesIn(const std::filesystem::path& folder);

class SaveWatch {
 public:
  explicit SaveWatch(const std::filesystem::path& folder);
  ~SaveWatch();
  SaveWatch(const SaveWatch&) = delete;
  SaveWatch& operator=(const SaveWatch&) = delete;

  bool watching() const { return _watch >= 0; }
  // Blocks until `step` has happened `count` times since the watch began, or
  // until `limit` has passed; true when it happened.
  bool WaitFor(SaveStep step, int count, std::chrono::milliseconds limit);

 private:
  int _inotify = -1;
  int _watch = -1;
};

}  // namespace stress
