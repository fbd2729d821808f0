/*
 * Recognises a save's steps from the inotify events of the preferences folder. The constructor
 * sets the watch, and the kernel queues events from then on, so a watch made before the game
 * starts misses no step that comes before WaitFor is called. WaitFor reads the queue and counts
 * the events IsStep accepts.
 */
#include "stress/kill/SaveWatch.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "stress/common/PrefsFile.h"

namespace stress {

namespace fs = std::filesystem;

bool IsSaveTemporary(const std::string& name) {
  const std::string stem = kPrefsFileName;
  // The dot after the stem is needed: "prefs.json.x" and ".prefs.json.x" match, "prefs.json" alone
  // does not.
  const bool besidePrefs = name.rfind(stem + ".", 0) == 0 || name.rfind("." + stem + ".", 0) == 0;
  return besidePrefs && name.find("unreadable") == std::string::npos && !name.ends_with(".lock");
}

std::set<std::string> SaveTemporariesIn(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code ec;
  for (auto& entry : fs::directory_iterator(folder, ec))
    if (IsSaveTemporary(entry.path().filename().string())) names.insert(entry.path().filename().string());
  return names;
}

SaveWatch::SaveWatch(const fs::path& folder) {
  _inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (_inotify >= 0) _watch = ::inotify_add_watch(_inotify, folder.c_str(), IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO);
}

SaveWatch::~SaveWatch() {
  if (_inotify >= 0) ::close(_inotify);
}

namespace {
bool IsStep(const inotify_event& event, SaveStep step) {
  const std::string name = event.len ? event.name : "";
  switch (step) {
    case SaveStep::TemporaryCreated: return (event.mask & IN_CREATE) && IsSaveTemporary(name);
    case SaveStep::TemporaryWritten: return (event.mask & IN_CLOSE_WRITE) && IsSaveTemporary(name);
    case SaveStep::Replaced: return (event.mask & IN_MOVED_TO) && name == kPrefsFileName;
  }
  return false;
}
}  // namespace

bool SaveWatch::WaitFor(SaveStep step, int count, std::chrono::milliseconds limit) {
  if (!watching()) return false;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int seen = 0;
  alignas(inotify_event) char buffer[16 * 1024];
  while (true) {
    // Worked out anew on each pass, so unrelated events cannot stretch the limit.
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd ready{_inotify, POLLIN, 0};
    // A timeout or an interrupted poll goes back to the deadline check.
    if (::poll(&ready, 1, int(left.count())) <= 0) continue;
    const ssize_t got = ::read(_inotify, buffer, sizeof buffer);
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      // With count 2, the second match returns at once; later events already in the buffer are
      // dropped.
      if (IsStep(*event, step) && ++seen >= count) return true;
      // Records vary in size: `len` covers the name and its padding after the fixed header.
      at += ssize_t(sizeof(inotify_event) + event->len);
    }
  }
}

}  // namespace stress
