#pragma once
#include <string>
#include <vector>

#include "engine/EngineSystem.h"

namespace engine {

class Engine;

// Hands a web or mail address to the system's browser or mail program. Only
// "https:" and "mailto:" addresses without spaces, control characters or shell
// metacharacters pass; anything else is refused with a log line. Until the
// windowed driver switches launching on, addresses are only recorded, so
// headless runs and tests can see what would have opened. Launching fails
// when the desktop has no program that opens addresses.
class UrlOpener : public EngineSystem {
 public:
  explicit UrlOpener(Engine& engine) : _engine(engine) {}

  static bool IsAcceptable(const std::string& url);
  // True when the address was accepted and handed on (or recorded); false
  // when refused or when nothing on the system could take it.
  bool Open(const std::string& url);
  // The system has a program that opens addresses (on Linux desktops,
  // xdg-open on the PATH).
  static bool HasHandler();

  void SetLaunching(bool launch) { _launch = launch; }
  bool launching() const { return _launch; }
  // Addresses handed on (or recorded), oldest first.
  const std::vector<std::string>& opened() const { return _opened; }

 private:
  Engine& _engine;
  bool _launch = false;
  std::vector<std::string> _opened;
};

}  // namespace engine
