/*
 * Reads a whole regular file into a string, refusing one that exceeds the caller's cap. The file
 * is opened first and then examined through its descriptor, so the checks and the reads concern
 * the same file even if its path is replaced meanwhile.
 */
#include "engine/BoundedFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

// Whole megabytes are shortened: 4194304 gives "4 MB", while 1536 gives "1536 bytes".
std::string SizeText(std::size_t bytes) {
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
  return std::to_string(bytes) + " bytes";
}

// Closes the file on every return path of ReadBoundedFile.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

std::optional<std::string> ReadBoundedFile(const std::filesystem::path& file, std::size_t cap, std::string& why) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
  Descriptor d{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (d.fd < 0) {
    why = std::strerror(errno);
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(d.fd, &info) != 0) {
    why = std::strerror(errno);
    return std::nullopt;
  }
  if (!S_ISREG(info.st_mode)) {
    why = S_ISDIR(info.st_mode) ? "is a folder, not a file" : "is not a regular file";
    return std::nullopt;
  }
  if (info.st_size < 0 || std::size_t(info.st_size) > cap) {
    why = "is larger than " + SizeText(cap);
    return std::nullopt;
  }
  std::string bytes;
  bytes.resize(std::size_t(info.st_size));
  std::size_t have = 0;
  // The file may grow while it is read: read one byte past the cap at most.
  for (;;) {
    // With a cap of 10 and a file of 10 bytes, the full buffer grows to 11 and the next read
    // returns 0, so the file passes. An 11th byte would make it too large.
    if (have == bytes.size()) {
      if (bytes.size() > cap) {
        why = "is larger than " + SizeText(cap);
        return std::nullopt;
      }
      bytes.resize(std::min(cap + 1, bytes.size() + 4096));
    }
    const ssize_t n = ::read(d.fd, bytes.data() + have, bytes.size() - have);
    if (n < 0) {
      if (errno == EINTR) continue;
      why = std::strerror(errno);
      return std::nullopt;
    }
    if (n == 0) break;
    have += std::size_t(n);
  }
  if (have > cap) {
    why = "is larger than " + SizeText(cap);
    return std::nullopt;
  }
  // Cuts off the part of the buffer that no read filled.
  bytes.resize(have);
  return bytes;
}

}  // namespace engine
