#pragma once
#include <string>

namespace engine {
class Engine;
}

namespace Pindrake {

// The addresses the information page and the social row open, read from the
// text asset "Links" (a JSON object of name to address) so they are changed
// without touching code. Opening goes through the engine's UrlOpener, which
// refuses anything but plain https: and mailto: addresses.
struct Links {
  static constexpr const char* kAsset = "Links";
  static constexpr const char* support = "support";
  static constexpr const char* rateGame = "rateGame";

  // The configured address of `name`; empty (and logged) when there is none.
  static std::string Address(engine::Engine& engine, const std::string& name);
  // Opens the configured address of `name`; false when missing, refused or
  // when nothing on the system could open it.
  static bool Open(engine::Engine& engine, const std::string& name);
  // The address as a player would type it: a mail address without "mailto:"
  // and its subject, a web address without "https://".
  static std::string Readable(const std::string& address);
};

}  // namespace Pindrake
