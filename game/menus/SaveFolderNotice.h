#pragma once

namespace engine::ui {
class Node;
}

namespace Pindrake {

class MenuMain;

// Another running game holds the preferences folder, so nothing this game
// does is kept: the first page of a scene says so at the bottom of the screen.
struct SaveFolderNotice {
  static constexpr const char* kName = "SaveFolderNotice";
  static constexpr const char* kTextKey = "NoticeSaveFolderInUse";
  // Adds the notice to `page` when the folder is another game's; returns whether it did.
  static bool AddIfInUse(MenuMain& root, engine::ui::Node& page);
};

}  // namespace Pindrake
