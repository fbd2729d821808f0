#pragma once
#include <string>

namespace engine::ui {
class Node;
}

namespace Pindrake {

class MenuMain;

// "Watch" on a kept game: plays its input record again in the game scene, the
// controls off; leaving it (or its end) comes back to the menus.
struct WatchButton {
  static constexpr const char* kName = "WatchGame";
  static constexpr const char* kTextKey = "LabelWatch";
  static constexpr const char* kUnreadableKey = "LabelReplayUnreadable";
  // Adds the button to `slot` when the game has a record to play; `page` shows
  // the notice when the record cannot be read.
  static void AddIfWatchable(MenuMain& root, engine::ui::Node& slot, engine::ui::Node& page, const std::string& inputs);
};

}  // namespace Pindrake
