#pragma once
#include <filesystem>
#include <string>

namespace engine {
class Engine;
}
namespace engine::ui {
class Node;
}

namespace Pindrake {

class MenuMain;
struct GameRecord;

// "Save Replay" on a result page: writes the record of the game just bowled
// next to the preferences and says where.
struct SaveReplayButton {
  static constexpr const char* kName = "SaveReplay";
  static constexpr const char* kTextKey = "LabelSaveReplay";
  static constexpr const char* kSavedKey = "LabelReplaySaved";
  static constexpr const char* kNotSavedKey = "LabelReplayNotSaved";
  // A smaller button than the page's own, so it fits under the lowest of them.
  static constexpr float kScale = 0.75f;
  static constexpr float kGap = 3.0f;  // points between it and the button above
  // Adds the button under `above` when there is a finished game to keep (not after a watched one).
  static void AddIfBowled(MenuMain& root, engine::ui::Node& page, const engine::ui::Node& above);
  // Writes `record` as a new file in `folder` (replay-YYYYMMDD-HHMMSS.txt);
  // returns its path, or an empty one with `error` set.
  static std::filesystem::path Write(const GameRecord& record, const std::filesystem::path& folder, std::string& error);
};

}  // namespace Pindrake
