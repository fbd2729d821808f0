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
// headless runs and tests can see what would have opened.
class UrlOpener : public EngineSystem {
 public:
  explicit UrlOpener(Engine& engine) : _engine(engine) {}

  static bool IsAcceptable(const std::string& url);
  // True when the address was accepted (and launched or recorded).
  bool Open(const std::string& url);

  void SetLaunching(bool launch) { _launch = launch; }
  bool launching() const { return _launch; }
  // Accepted addresses, oldest first.
  const std::vector<std::string>& opened() const { return _opened; }

 private:
  Engine& _engine;
  bool _launch = false;
  std::vector<std::string> _opened;
};

}  // namespace engine
