/*
 * Reads the history into lines and checks each as JSON, stopping at the first bad one.
 */
#include "stress/common/HistoryFile.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "stress/common/ChildProcess.h"

namespace stress {

namespace fs = std::filesystem;

std::optional<std::vector<std::string>> ReadHistoryLines(const fs::path& folder, std::string& why) {
  std::vector<std::string> lines;
  const fs::path file = folder / kHistoryFileName;
  std::error_code ec;
  if (!fs::exists(file, ec)) return lines;
  std::istringstream in(ReadFile(file));
  for (std::string line; std::getline(in, line);) {
    // With exceptions off, a torn line comes back as a discarded value instead of throwing.
    const auto doc = nlohmann::json::parse(line, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
      why = file.string() + " line " + std::to_string(lines.size() + 1) + " is not a JSON object";
      return std::nullopt;
    }
    lines.push_back(line);
  }
  // An existing but empty file fails here, while a missing one was accepted above.
  if (lines.empty() || !nlohmann::json::parse(lines.front()).contains("pindrakeHistory")) {
    why = file.string() + " does not begin with its folded sum";
    return std::nullopt;
  }
  return lines;
}

}  // namespace stress
