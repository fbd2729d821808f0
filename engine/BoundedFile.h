#pragma once
// Reading a file the game did not write itself: only a regular file, and only
// up to a size that fits what it should hold. A link to /dev/zero, a FIFO with
// no writer or a file of gigabytes is refused with a reason instead of filling
// memory or hanging the start-up.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Caps by kind of file, in bytes.
inline constexpr std::size_t kPrefsFileCap = 4u << 20;
inline constexpr std::size_t kScriptFileCap = 4u << 20;
inline constexpr std::size_t kHistoryFileCap = 32u << 20;  // a thousand games with their input records
inline constexpr std::size_t kReplayFileCap = 1u << 20;  // a game's record is a few KB
inline constexpr std::size_t kTextAssetCap = 8u << 20;     // string tables, atlas and font descriptors, profiles
inline constexpr std::size_t kBinaryAssetCap = 64u << 20;  // pictures and sounds

// The whole of `file`, or nothing with `why` saying what was wrong
// ("is not a regular file", "is larger than 4 MB", the system's error).
std::optional<std::string> ReadBoundedFile(const std::filesystem::path& file, std::size_t cap, std::string& why);

}  // namespace engine
