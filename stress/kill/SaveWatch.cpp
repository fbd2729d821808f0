/*
 * Follows the steps of a file's save through inotify events on its folder. The constructor starts
 * the watch, and the kernel queues events from then on, so a watch made before the writer starts
 * also catches its earliest saves. WaitFor drains that queue and counts the events IsStep accepts.
 */
#include "stress/kill/SaveWatch.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <utility>

#include "stress/common/PrefsFile.h"

namespace stress {

namespace fs = std::filesystem;

bool IsSaveTemporary(const std::string& name, const std::string& stem) {
  // rfind from position 0 is a prefix test. For the stem "prefs.json", "prefs.json.tmp" passes,
  // while "prefs.json" itself lacks the further dot.
  const bool besidePrefs = name.rfind(stem + ".", 0) == 0 || name.rfind("." + stem + ".", 0) == 0;
  return besidePrefs && name.find("unreadable") == std::string::npos && !name.ends_with(".lock");
}

std::set<std::string> SaveTemporariesIn(const fs::path& folder, const std::string& file) {
  std::set<std::string> names;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty set instead of an
  // exception.
  for (auto& entry : fs::directory_iterator(folder, ec))
    if (IsSaveTemporary(entry.path().filename().string(), file)) names.insert(entry.path().filename().string());
  return names;
}

SaveWatch::SaveWatch(const fs::path& folder, std::string file) : _file(std::move(file)) {
  _inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (_inotify >= 0) _watch = ::inotify_add_watch(_inotify, folder.c_str(), IN_CREATE | IN_CLOSE_WRITE | IN_MOVED_TO);
}

SaveWatch::~SaveWatch() {
  if (_inotify >= 0) ::close(_inotify);
}

bool SaveWatch::IsStep(unsigned mask, const std::string& name, SaveStep step) const {
  switch (step) {
    case SaveStep::TemporaryCreated: return (mask & IN_CREATE) && IsSaveTemporary(name, _file);
    case SaveStep::TemporaryWritten: return (mask & IN_CLOSE_WRITE) && IsSaveTemporary(name, _file);
    // A rename into place reports the new name, so this compares with the file itself and not a
    // temporary.
    case SaveStep::Replaced: return (mask & IN_MOVED_TO) && name == _file;
  }
  return false;
}

bool SaveWatch::WaitFor(SaveStep step, int count, std::chrono::milliseconds limit) {
  if (!watching()) return false;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int seen = 0;
  alignas(inotify_event) char buffer[16 * 1024];
  while (true) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd ready{_inotify, POLLIN, 0};
    // A timeout or an interrupted poll goes back to the deadline check, which alone decides when
    // to give up.
    if (::poll(&ready, 1, int(left.count())) <= 0) continue;
    const ssize_t got = ::read(_inotify, buffer, sizeof buffer);
    for (ssize_t at = 0; at < got;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (IsStep(event->mask, event->len ? event->name : "", step) && ++seen >= count) return true;
      // Events vary in size: `len` covers the name with its padding, so a 16-byte header and a len
      // of 16 advance by 32.
      at += ssize_t(sizeof(inotify_event) + event->len);
    }
  }
}

}  // namespace stress
