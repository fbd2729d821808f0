#include "engine/AtomicFile.h"

#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

bool WriteFileAtomically(const fs::path& file, std::string_view text, std::string& why, bool stopBeforeRename) {
  // A fresh temporary file of a name nobody can guess, created exclusively and
  // readable by this user alone: a link planted at a fixed name would have had
  // its target overwritten. The rename then replaces the file itself, never
  // what a link at its name points to.
  std::string pattern = file.string() + kSaveTemporaryMark + "XXXXXX";
  const int fd = ::mkstemp(pattern.data());
  const fs::path temp = pattern;
  if (fd < 0) {
    why = "cannot write " + temp.string();
    return false;
  }
  size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
  const bool flushed = written == text.size() && ::fsync(fd) == 0;
  ::close(fd);
  if (!flushed) {
    why = "writing " + temp.string() + " failed; the previous file is kept";
    ::unlink(temp.c_str());
    return false;
  }
  if (stopBeforeRename) {
    why = "save interrupted before rename";
    ::unlink(temp.c_str());
    return false;
  }
  std::error_code ec;
  fs::rename(temp, file, ec);
  if (ec) {
    why = "cannot replace " + file.string() + ": " + ec.message();
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

void RemoveTornSaves(const fs::path& file, Log& log, const std::string& owner) {
  const std::string stem = file.filename().string() + kSaveTemporaryMark;
  constexpr size_t kTemporaryTail = 6;  // what mkstemp puts in place of XXXXXX
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(file.parent_path(), ec)) {
    const std::string name = entry.path().filename().string();
    if (name.size() != stem.size() + kTemporaryTail || name.rfind(stem, 0) != 0) continue;
    if (::unlink(entry.path().c_str()) == 0) log.Info(owner + ": removed " + name + ", left by a save cut short");
  }
}

}  // namespace engine
