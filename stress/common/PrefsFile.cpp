/*
 * Checks what a game run left behind: its preferences, files set aside beside them, and its log.
 * Results come back as values or text rather than exceptions for a missing or malformed file, so a
 * test can print them.
 */
#include "stress/common/PrefsFile.h"

#include <algorithm>
#include <sstream>

#include "stress/common/ChildProcess.h"

namespace stress {

namespace fs = std::filesystem;

std::optional<nlohmann::json> ReadPrefs(const fs::path& folder, std::string& why) {
  const fs::path file = folder / kPrefsFileName;
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    why = file.string() + " is missing";
    return std::nullopt;
  }
  // With exceptions off, bad text gives a discarded value; an unreadable file arrives as "" and
  // ends there too.
  auto doc = nlohmann::json::parse(ReadFile(file), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    why = file.string() + " is not a JSON object";
    return std::nullopt;
  }
  return doc;
}

bool SetAsideFilesIn(const fs::path& folder) {
  std::error_code ec;
  // If the folder cannot be opened, `ec` takes the error and the loop has no entries, giving
  // false.
  for (auto& entry : fs::directory_iterator(folder, ec))
    if (entry.path().filename().string().find(".unreadable") != std::string::npos) return true;
  return false;
}

std::string TroubleInLog(const std::string& log, const std::vector<std::string>& known) {
  // The game's log prefixes; the sanitizers' own report lines.
  static const char* const kMarks[] = {"[error]",       "[exception]",    "AddressSanitizer",
                                       "LeakSanitizer", "runtime error:", "terminate called"};
  std::istringstream lines(log);
  std::string line, found;
  int kept = 0;
  while (std::getline(lines, line) && kept < 5) {
    const auto isKnown = [&](const std::string& k) { return line.find(k) != std::string::npos; };
    // A known text excuses the whole line, even one that also holds a mark.
    if (std::any_of(known.begin(), known.end(), isKnown)) continue;
    for (const char* mark : kMarks) {
      if (line.find(mark) == std::string::npos) continue;
      found += line.substr(0, 300) + "\n";
      ++kept;
      // A line with two marks is still added and counted once.
      break;
    }
  }
  return found;
}

}  // namespace stress
