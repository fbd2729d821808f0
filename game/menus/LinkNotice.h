#pragma once
#include <string>

namespace Pindrake {

class MenuMain;

// Opens a configured link from a page's button. When nothing opens it the
// page says so for a few seconds, with the address written out so the
// player can still reach it.
struct LinkNotice {
  static constexpr const char* kTextKey = "NoticeLinkFailed";
  static constexpr float kSeconds = 5.0f;
  // True when the link was handed to the system.
  static bool Open(MenuMain& root, const std::string& name);
};

}  // namespace Pindrake
