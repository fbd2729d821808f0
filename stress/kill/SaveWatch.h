#pragma once
// Watches the preferences folder (inotify) for the steps of a save of one of
// its files (prefs.json, history.json): the temporary file appearing, being
// closed after its write, and being renamed over the file. Lets a test kill
// the game at that very moment.
#include <chrono>
#include <filesystem>
#include <set>
#include <string>

namespace stress {

enum class SaveStep { TemporaryCreated, TemporaryWritten, Replaced };

// The temporary file of a save of `file` in progress (never the file itself,
// a lock, or a file set aside as unreadable).
bool IsSaveTemporary(const std::string& fileName, const std::string& file);
// The names of such files in `folder` now.
std::set<std::string> SaveTemporariesIn(const std::filesystem::path& folder, const std::string& file);

class SaveWatch {
 public:
  SaveWatch(const std::filesystem::path& folder, std::string file);
  ~SaveWatch();
  SaveWatch(const SaveWatch&) = delete;
  SaveWatch& operator=(const SaveWatch&) = delete;

  bool watching() const { return _watch >= 0; }
  // Blocks until `step` has happened `count` times since the watch began, or
  // until `limit` has passed; true when it happened.
  bool WaitFor(SaveStep step, int count, std::chrono::milliseconds limit);
  // The event is that step of a save of the watched file.
  bool IsStep(unsigned mask, const std::string& name, SaveStep step) const;

 private:
  std::string _file;
  int _inotify = -1;
  int _watch = -1;
};

}  // namespace stress
